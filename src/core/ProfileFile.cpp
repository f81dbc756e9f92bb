#include "core/ProfileFile.h"

#include "core/File.h"
#include "core/TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

namespace core {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only blanks and tabs: the full-width blank is part of a Japanese value.
QString trimBlanks(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

bool sameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// One line of the file: its bytes as read, and what it means.
struct Line {
    enum class Kind { Other, Section, Entry };
    QByteArray raw;
    Kind kind = Kind::Other;
    QString name;  // section or key
    QString value; // entry only, blanks trimmed, quotes still on
};

Line parseLine(const QByteArray &raw)
{
    Line line;
    line.raw = raw;
    const QString text = trimBlanks(TextFile::decode(raw));
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        line.kind = Line::Kind::Section;
        line.name = trimBlanks(text.mid(1, close < 0 ? -1 : close - 1));
        return line;
    }
    const qsizetype eq = text.indexOf(u'=');
    if (eq > 0) {
        line.kind = Line::Kind::Entry;
        line.name = trimBlanks(text.left(eq));
        line.value = trimBlanks(text.mid(eq + 1));
    }
    return line;
}

struct Document {
    QList<Line> lines;
    bool exists = false;
};

Document parse(const QByteArray &bytes)
{
    Document doc;
    doc.exists = true;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', start);
        qsizetype next = lf < 0 ? bytes.size() : lf + 1;
        qsizetype end = lf < 0 ? bytes.size() : lf;
        if (end > start && bytes.at(end - 1) == '\r')
            --end;
        doc.lines.append(parseLine(bytes.mid(start, end - start)));
        start = next;
    }
    return doc;
}

// The values of a file as readValue sees them: the first section of a name,
// the first key of a name in it; names case-folded. A reading pass (a window's
// placement, the parameter set's thousands of keys) parses the file once: the
// parse is kept while the file stays the same one, and dropped by every write
// of ours. "The same" is told by the file's identity and its change time to
// the nanosecond: any write, and any setting of its times, moves the change
// time, also a rewrite of the same size within the modification clock's step.
// The lines of a file; a file that cannot be read has none.
Document load(const QString &path)
{
    QByteArray bytes;
    if (TextFile::readBytes(path, bytes) != FileStatus::Ok)
        return Document{};
    return parse(bytes);
}

struct FileStamp
{
    quint64 device = 0, inode = 0;
    qint64 size = -1;
    qint64 changedSec = 0, changedNsec = 0, modifiedSec = 0, modifiedNsec = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(nativePath(path)).constData(), &st) != 0)
        return std::nullopt;
    return FileStamp{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), qint64(st.st_ctim.tv_sec),
                     qint64(st.st_ctim.tv_nsec), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec)};
}

struct ParsedValues {
    FileStamp stamp; // of the file parsed
    QHash<QString, QHash<QString, QString>> sections;
};

QHash<QString, ParsedValues> &parseCache()
{
    static QHash<QString, ParsedValues> cache;
    return cache;
}

void forget(const QString &path)
{
    parseCache().remove(QFileInfo(nativePath(path)).absoluteFilePath());
}

const ParsedValues &parsedValues(const QString &path)
{
    static const ParsedValues none;
    const QFileInfo info(nativePath(path));
    if (path.isEmpty() || !info.exists())
        return none;
    const std::optional<FileStamp> stamp = stampOf(path);
    if (!stamp)
        return none;
    const QString key = info.absoluteFilePath();
    QHash<QString, ParsedValues> &cache = parseCache();
    const auto hit = cache.constFind(key);
    if (hit != cache.cend() && hit->stamp == *stamp)
        return *hit;

    const Document doc = load(path);
    ParsedValues parsed;
    parsed.stamp = *stamp;
    QHash<QString, QString> *current = nullptr;
    for (const Line &line : doc.lines) {
        if (line.kind == Line::Kind::Section) {
            const QString name = line.name.toCaseFolded();
            // A later section of a name already seen is never read.
            current = parsed.sections.contains(name) ? nullptr : &parsed.sections[name];
        } else if (line.kind == Line::Kind::Entry && current) {
            const QString name = line.name.toCaseFolded();
            if (!current->contains(name))
                current->insert(name, line.value);
        }
    }
    if (cache.size() >= 16)
        cache.clear();
    return *cache.insert(key, std::move(parsed));
}

ProfileWrite save(const QString &path, const Document &doc)
{
    forget(path);
    QByteArray bytes;
    for (const Line &line : doc.lines) {
        bytes += line.raw;
        bytes += "\r\n";
    }
    const QString native = nativePath(path);
    const QString folder = QFileInfo(native).absolutePath();
    if (!QDir().mkpath(folder)) {
        TextFile::noteError(TextFile::reasonOf(errno));
        return ProfileWrite::NotWritten;
    }
    return TextFile::writeBytes(native, bytes) == FileStatus::Ok ? ProfileWrite::Done : ProfileWrite::NotWritten;
}

// The range [first, end) of the lines below the heading of the first section
// of that name; first is -1 when there is none.
struct SectionRange {
    qsizetype heading = -1;
    qsizetype end = -1;
};

SectionRange findSection(const Document &doc, const QString &section)
{
    SectionRange r;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const Line &line = doc.lines.at(i);
        if (line.kind != Line::Kind::Section)
            continue;
        if (r.heading >= 0) {
            r.end = i;
            return r;
        }
        if (sameName(line.name, section))
            r.heading = i;
    }
    if (r.heading >= 0)
        r.end = doc.lines.size();
    return r;
}

qsizetype findKey(const Document &doc, const SectionRange &range, const QString &key)
{
    for (qsizetype i = range.heading + 1; i < range.end; ++i) {
        const Line &line = doc.lines.at(i);
        if (line.kind == Line::Kind::Entry && sameName(line.name, key))
            return i;
    }
    return -1;
}

bool hasLineBreak(const QString &s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

std::optional<QByteArray> encodeLine(const QString &text)
{
    bool ok = false;
    QByteArray bytes = TextFile::encode(text, &ok);
    if (!ok)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QString> ProfileFile::readValue(const QString &path, const QString &section,
                                              const QString &key)
{
    const ParsedValues &parsed = parsedValues(path);
    const auto sectionAt = parsed.sections.constFind(trimBlanks(section).toCaseFolded());
    if (sectionAt == parsed.sections.cend())
        return std::nullopt;
    const auto keyAt = sectionAt->constFind(trimBlanks(key).toCaseFolded());
    if (keyAt == sectionAt->cend())
        return std::nullopt;
    QString value = *keyAt;
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

ProfileWrite ProfileFile::writeValue(const QString &path, const QString &section, const QString &key,
                                     const QString &value)
{
    const QString k = trimBlanks(key);
    const QString s = trimBlanks(section);
    if (k.isEmpty() || k.contains(u'=') || k.startsWith(u'[') || hasLineBreak(k)
        || s.contains(u']') || hasLineBreak(s) || hasLineBreak(value))
        return ProfileWrite::Refused;

    Document doc = load(path);
    SectionRange range = findSection(doc, s);
    if (range.heading < 0) {
        const auto heading = encodeLine(u'[' + s + u']');
        if (!heading)
            return ProfileWrite::Refused;
        doc.lines.append(parseLine(*heading));
        range.heading = doc.lines.size() - 1;
        range.end = doc.lines.size();
    }

    const qsizetype at = findKey(doc, range, k);
    // An existing key keeps its spelling in the file.
    const QString name = at >= 0 ? doc.lines.at(at).name : k;
    const auto entry = encodeLine(name + u'=' + value);
    if (!entry)
        return ProfileWrite::Refused;

    if (at >= 0) {
        doc.lines[at] = parseLine(*entry);
    } else {
        // After the last line of the section that is not blank.
        qsizetype insertAt = range.end;
        while (insertAt > range.heading + 1 && doc.lines.at(insertAt - 1).raw.trimmed().isEmpty())
            --insertAt;
        doc.lines.insert(insertAt, parseLine(*entry));
    }
    return save(path, doc);
}

ProfileWrite ProfileFile::deleteKey(const QString &path, const QString &section, const QString &key)
{
    Document doc = load(path);
    const SectionRange range = findSection(doc, trimBlanks(section));
    if (range.heading < 0)
        return ProfileWrite::Done;
    const qsizetype at = findKey(doc, range, trimBlanks(key));
    if (at < 0)
        return ProfileWrite::Done;
    doc.lines.removeAt(at);
    return save(path, doc);
}

ProfileWrite ProfileFile::deleteSection(const QString &path, const QString &section)
{
    Document doc = load(path);
    const SectionRange range = findSection(doc, trimBlanks(section));
    if (range.heading < 0)
        return ProfileWrite::Done;
    doc.lines.remove(range.heading, range.end - range.heading);
    return save(path, doc);
}

} // namespace core
