#include "print/PrintSurface.h"

#include "core/VbColor.h"

#include "core/ComProc.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QVariant>

#include <array>

namespace print {

namespace {

constexpr double kA4Width = 11906;  // twips
constexpr double kA4Height = 16838;
constexpr double kCellPadding = 60;

// A device of 1440 dots per inch: one dot a twip.
const QImage &twipDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = int(1440 / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

} // namespace

QString CellLines(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

namespace {

// The point size at which the font's line, ascent and descent, is no higher
// than size points (20 twips a point), as measured in twips.
double fittedPoints(const QFont &font, double size)
{
    static QMutex mutex;
    static QHash<QString, double> known;
    const QString key = font.family() + QLatin1Char(font.bold() ? 'b' : '-') + QLatin1Char(font.italic() ? 'i' : '-')
        + QString::number(size);
    const QMutexLocker lock(&mutex);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    const double target = size * 20;
    QFont f(font);
    double points = size;
    // Metrics round to whole twips: a step or two settles it.
    for (int step = 0; step < 3; ++step) {
        f.setPointSizeF(points);
        const double height = QFontMetricsF(f, &twipDevice()).height();
        if (height <= target || height <= 0)
            break;
        points *= target / height * 0.999;
    }
    known.insert(key, points);
    return points;
}

// What the layout measures of a text in a report font, in twips.
struct Measure
{
    enum class Kind : quint8 { Width, LineHeight, WrappedHeight };
    Kind What = Kind::Width;
    QString Font;
    double Size = 0;
    bool Bold = false, Italic = false;
    double WrapWidth = 0; // a wrapped height's: the width the text wraps in
    QString Text;

    friend bool operator==(const Measure &, const Measure &) = default;
};

size_t qHash(const Measure &m, size_t seed = 0)
{
    return qHashMulti(seed, int(m.What), m.Font, m.Size, m.Bold, m.Italic, m.WrapWidth, m.Text);
}

double measured(const Measure &m)
{
    const QFontMetricsF metrics(ReportFont(m.Font, m.Size, m.Bold, m.Italic), &twipDevice());
    switch (m.What) {
    case Measure::Kind::Width: return metrics.horizontalAdvance(m.Text);
    case Measure::Kind::LineHeight: return metrics.height();
    case Measure::Kind::WrappedHeight:
        return metrics.boundingRect(QRectF(0, 0, m.WrapWidth, 1e6), Qt::TextWordWrap, CellLines(m.Text)).height();
    }
    return 0;
}

// A long report measures the same labels and numbers in the same few fonts
// on page after page, and shaping a text is the dearest part of laying it
// out: what was measured is remembered (only numbers, so nothing outlives
// the fonts), up to a bound. Pages are laid out on several threads at once:
// the measures are kept in shards by their hash, each under a lock of its
// own.
class Measures
{
public:
    double measure(const Measure &m)
    {
        const size_t hash = qHash(m);
        Shard &s = m_shards[hash % kShards];
        {
            const QMutexLocker locked(&s.Lock);
            if (const auto it = s.Known.constFind(m); it != s.Known.constEnd())
                return *it;
        }
        const double value = measured(m);
        const QMutexLocker locked(&s.Lock);
        if (s.Known.size() >= kKeptPerShard)
            s.Known.clear();
        s.Known.insert(m, value);
        return value;
    }
    void forget()
    {
        for (Shard &s : m_shards) {
            const QMutexLocker locked(&s.Lock);
            s.Known = {};
        }
    }

private:
    static constexpr size_t kShards = 16;
    static constexpr qsizetype kKeptPerShard = 4096;
    struct Shard
    {
        QMutex Lock;
        QHash<Measure, double> Known;
    };
    std::array<Shard, kShards> m_shards;
};

Measures &measures()
{
    static Measures known;
    return known;
}

double measure(const Measure &m)
{
    return measures().measure(m);
}

} // namespace

void ForgetMeasures()
{
    measures().forget();
}

QFont ReportFont(const QString &name, double size, bool bold, bool italic, double dpi)
{
    QFont f(PlatformFont(name));
    f.setBold(bold);
    f.setItalic(italic);
    // The layouts give a line of n points n points, as the fonts they were
    // made for draw it; a font whose ascent and descent reach further (the
    // IPA fonts: 1.1 em) is set so much smaller that its line is the em.
    // On a painter that counts in twips a point is 20 units whatever the
    // device's own resolution.
    const double points = fittedPoints(f, size > 0 ? size : 10);
    f.setPointSizeF(points * 1440.0 / (dpi > 0 ? dpi : 1440.0));
    return f;
}

QString PlatformFont(const QString &name)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    };
    if (name.isEmpty())
        return QStringLiteral("IPAMincho");
    return names.value(name, name);
}

PrintSurface::PrintSurface() = default;

// The settings in force (orientation, margins, fonts, header and footer)
// carry into the document: writers set them before they start it.
void PrintSurface::StartDoc()
{
    m_pages.clear();
    dropShared();
    m_in.building = false;
    m_in.table = Table{};
    m_open = true;
    startPage();
}

// The pool goes with the end of the document; the pages keep what they
// share.
void PrintSurface::EndDoc()
{
    finishPage();
    dropShared();
    m_open = false;
}

void PrintSurface::KillDoc()
{
    m_pages.clear();
    dropShared();
    m_open = false;
}

void PrintSurface::dropShared()
{
    m_texts.clear();
    m_points.clear();
    m_picturesByKey.clear();
    m_picturesByContent.clear();
}

QString PrintSurface::shared(const QString &text)
{
    if (text.isEmpty())
        return {};
    const auto it = m_texts.constFind(text);
    if (it != m_texts.cend())
        return *it;
    return m_poolFixed ? text : *m_texts.insert(text);
}

QVector<double> PrintSurface::shared(const QVector<double> &points)
{
    const auto it = m_points.constFind(points);
    if (it != m_points.cend())
        return *it;
    return m_poolFixed ? points : *m_points.insert(points);
}

// A picture drawn again is known by its key at once; one drawn afresh is
// compared by its pixels (and resolution) with those of the same hash.
QImage PrintSurface::shared(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    if (const auto it = m_picturesByKey.constFind(picture.cacheKey()); it != m_picturesByKey.cend())
        return *it;
    if (m_poolFixed)
        return picture;
    const size_t hash = qHashMulti(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())), picture.width(),
                                   picture.height(), int(picture.format()));
    QImage kept = picture;
    for (auto it = m_picturesByContent.constFind(hash); it != m_picturesByContent.cend() && it.key() == hash; ++it) {
        if (*it == picture && it->dotsPerMeterX() == picture.dotsPerMeterX()
            && it->dotsPerMeterY() == picture.dotsPerMeterY()) {
            kept = *it;
            break;
        }
    }
    if (kept.cacheKey() == picture.cacheKey())
        m_picturesByContent.insert(hash, kept);
    m_picturesByKey.insert(picture.cacheKey(), kept);
    return kept;
}

void PrintSurface::sharedTable(struct Table &table)
{
    table.Font = shared(table.Font);
    for (QVector<print::TableCell> &row : table.Cells)
        for (print::TableCell &cell : row)
            cell.Text = shared(cell.Text);
}

PrintSurface PrintSurface::branch(qsizetype texts, qsizetype shapes) const
{
    PrintSurface b;
    b.m_in = m_in;
    // What is recorded here so far the branch's pages share too; the
    // branch only reads the pool (implicitly shared: reading it on another
    // thread is safe), so that no branch copies it.
    b.m_texts = m_texts;
    b.m_points = m_points;
    b.m_picturesByKey = m_picturesByKey;
    b.m_picturesByContent = m_picturesByContent;
    b.m_poolFixed = true;
    b.m_open = true;
    b.startPage();
    // The lists of the first page, the bulk of it, in memory of this
    // thread's: what another thread allocates the allocator keeps apart for
    // that thread, and once freed it may stay with the program.
    b.m_pages.last().Texts.reserve(texts);
    b.m_pages.last().Shapes.reserve(shapes);
    b.m_began = b.m_in;
    b.m_headerCarried = b.m_footerCarried = {};
    return b;
}

bool PrintSurface::join(PrintSurface &&branch)
{
    if (m_pages.isEmpty() || branch.m_pages.isEmpty())
        return false;
    const Page &last = m_pages.last();
    if (!last.Texts.isEmpty() || !last.Shapes.isEmpty() || !last.Tables.isEmpty())
        return false;
    // The header and footer the branch began with count only where it took
    // them before setting its own: they carry the page number of the page
    // before, which the branch could not know.
    branch.m_headerCarried.take();
    branch.m_footerCarried.take();
    InForce began = branch.m_began;
    if (!branch.m_headerCarried.Taken)
        began.header = m_in.header;
    if (!branch.m_footerCarried.Taken)
        began.footer = m_in.footer;
    if (!(m_in == began))
        return false;
    branch.finishPage();
    m_pages.removeLast();
    m_pages.reserve(m_pages.size() + branch.m_pages.size());
    for (Page &page : branch.m_pages) {
        // A picture the branch drew afresh is recorded once here.
        for (Shape &shape : page.Shapes)
            shape.Picture = shared(shape.Picture);
        m_pages.append(std::move(page));
    }
    m_in = std::move(branch.m_in);
    return true;
}

void PrintSurface::finishPage()
{
    if (m_pages.isEmpty())
        return;
    Page &p = m_pages.last();
    // A branch keeps the room it was given where it was made (see branch).
    if (m_poolFixed)
        return;
    p.Texts.squeeze();
    p.Shapes.squeeze();
    p.Tables.squeeze();
}

void PrintSurface::startPage()
{
    finishPage();
    Page p;
    p.Orientation = m_in.orientation;
    p.Width = PageWidth();
    p.Height = PageHeight();
    m_headerCarried.take();
    m_footerCarried.take();
    p.Header = shared(m_in.header);
    p.Footer = shared(m_in.footer);
    p.HeaderFont = shared(m_in.headerFont);
    p.HeaderSize = m_in.headerSize;
    p.MarginLeft = m_in.left;
    p.MarginRight = m_in.right;
    p.MarginTop = m_in.top;
    p.MarginBottom = m_in.bottom;
    m_pages.append(p);
    m_in.x = m_in.left;
    m_in.y = m_in.top;
}

void PrintSurface::NewPage()
{
    startPage();
}

Page &PrintSurface::page()
{
    if (m_pages.isEmpty())
        startPage();
    return m_pages.last();
}

void PrintSurface::setOrientation(int orientation)
{
    m_in.orientation = orientation;
    if (!m_pages.isEmpty() && m_pages.last().Texts.isEmpty() && m_pages.last().Shapes.isEmpty()
        && m_pages.last().Tables.isEmpty()) {
        // A page not yet written takes the new orientation.
        Page &p = m_pages.last();
        p.Orientation = orientation;
        p.Width = PageWidth();
        p.Height = PageHeight();
    }
}

double PrintSurface::PageWidth() const
{
    return m_in.orientation == 1 ? kA4Height : kA4Width;
}

double PrintSurface::PageHeight() const
{
    return m_in.orientation == 1 ? kA4Width : kA4Height;
}

void PrintSurface::setMarginLeft(double v)
{
    m_in.left = v;
    if (!m_pages.isEmpty())
        m_pages.last().MarginLeft = v;
}

// A top or bottom margin of -1 (pages placed at absolute positions) leaves
// the margin in force.
void PrintSurface::setMarginTop(double v)
{
    if (v < 0)
        return;
    m_in.top = v;
    if (!m_pages.isEmpty())
        m_pages.last().MarginTop = v;
}

void PrintSurface::setMarginRight(double v)
{
    m_in.right = v;
    if (!m_pages.isEmpty())
        m_pages.last().MarginRight = v;
}

void PrintSurface::setMarginBottom(double v)
{
    if (v < 0)
        return;
    m_in.bottom = v;
    if (!m_pages.isEmpty())
        m_pages.last().MarginBottom = v;
}

// The texts in force while a page is open are those drawn on it.
void PrintSurface::setHeader(const QString &text)
{
    m_headerCarried.Set = true;
    m_in.header = text;
    if (!m_pages.isEmpty())
        m_pages.last().Header = shared(text);
}

void PrintSurface::setFooter(const QString &text)
{
    m_footerCarried.Set = true;
    m_in.footer = text;
    if (!m_pages.isEmpty())
        m_pages.last().Footer = shared(text);
}

void PrintSurface::setHeaderFont(const QString &name, double size, bool italic)
{
    m_in.headerFont = name;
    m_in.headerSize = size;
    m_in.headerItalic = italic;
    if (!m_pages.isEmpty()) {
        m_pages.last().HeaderFont = shared(name);
        m_pages.last().HeaderSize = size;
    }
}

// A line is one em of the font: the report layouts count their numbered
// lines in it (a page of 51 lines at 10 pt fits A4 only so), and the report
// fonts draw their glyphs within it.
double PrintSurface::TextHeight(const QString &text) const
{
    Q_UNUSED(text);
    return m_in.size * 20;
}

double PrintSurface::TextWidth(const QString &text) const
{
    return measure({Measure::Kind::Width, m_in.font, m_in.size, m_in.bold, m_in.italic, 0, text});
}

void PrintSurface::run(const QString &text, double x, double y)
{
    TextRun r;
    r.X = x;
    r.Y = y;
    r.Text = shared(text);
    r.Font = shared(m_in.font);
    r.Size = m_in.size;
    r.Bold = m_in.bold;
    r.Italic = m_in.italic;
    r.Color = m_in.color;
    r.Angle = m_in.angle;
    page().Texts.append(r);
}

void PrintSurface::Text(const QString &text)
{
    const double width = TextWidth(text);
    double x = m_in.x;
    if (m_in.align == 8)
        x -= width;
    else if (m_in.align == 7)
        x -= width / 2;
    run(text, x, m_in.y);
    m_in.x = x + width;
}

void PrintSurface::Paragraph(const QString &text)
{
    const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const double h = TextHeight(line);
        // A line that would pass the bottom margin starts a new page.
        if (m_in.y + h > PageHeight() - m_in.bottom && m_in.y > m_in.top)
            NewPage();
        if (!line.isEmpty())
            run(line, m_in.left, m_in.y);
        m_in.y += h;
    }
    m_in.x = m_in.left;
}

void PrintSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    Shape s;
    s.Type = Shape::Kind::Line;
    s.Points = {x1, y1, x2, y2};
    s.Pen = m_in.pen;
    s.PenWidth = m_in.penWidth;
    addShape(std::move(s));
}

void PrintSurface::DrawRectangle(double x1, double y1, double x2, double y2)
{
    Shape s;
    s.Type = Shape::Kind::Rectangle;
    s.Points = {x1, y1, x2, y2};
    s.Pen = m_in.pen;
    s.PenWidth = m_in.penWidth;
    s.Filled = m_in.filled;
    s.Fill = m_in.fill;
    addShape(std::move(s));
}

void PrintSurface::DrawCircle(double x, double y, double radius)
{
    Shape s;
    s.Type = Shape::Kind::Circle;
    s.Points = {x, y, radius};
    s.Pen = m_in.pen;
    s.PenWidth = m_in.penWidth;
    s.Filled = m_in.filled;
    s.Fill = m_in.fill;
    addShape(std::move(s));
}

void PrintSurface::DrawPolygon(const QString &points)
{
    Shape s;
    s.Type = Shape::Kind::Polygon;
    for (const QString &v : points.split(QLatin1Char(','), Qt::SkipEmptyParts))
        s.Points << zPBComProc::CDblSafe(v);
    if (s.Points.size() % 2 != 0)
        s.Points.removeLast();
    s.Pen = m_in.pen;
    s.PenWidth = m_in.penWidth;
    s.Filled = m_in.filled;
    s.Fill = m_in.fill;
    addShape(std::move(s));
}

void PrintSurface::DrawPicture(const QImage &picture, double x, double y, double width, double height,
                               const QString &name)
{
    Shape s;
    s.Type = Shape::Kind::Picture;
    // Without a box the picture keeps its own size, from its resolution.
    const double twipsPerDotX = picture.dotsPerMeterX() > 0 ? 1440 / (picture.dotsPerMeterX() * 0.0254) : 15.0;
    const double twipsPerDotY = picture.dotsPerMeterY() > 0 ? 1440 / (picture.dotsPerMeterY() * 0.0254) : 15.0;
    const double w = width > 0 ? width : picture.width() * twipsPerDotX;
    const double h = height > 0 ? height : picture.height() * twipsPerDotY;
    s.Points = {x, y, x + w, y + h};
    s.Picture = shared(picture);
    s.Name = shared(name);
    addShape(std::move(s));
}

void PrintSurface::addShape(Shape &&shape)
{
    shape.Points.squeeze();
    shape.Points = shared(shape.Points);
    page().Shapes.append(std::move(shape));
}

void PrintSurface::StartTable()
{
    m_in.building = true;
    m_in.table = {};
}

void PrintSurface::AddTable(const QString &format, const QString &header, const QString &body)
{
    Q_UNUSED(header);
    Q_UNUSED(body);
    m_in.table = {};
    for (const QString &w : format.split(QLatin1Char('|')))
        m_in.table.Widths << zPBComProc::CDblSafe(w);
    m_in.table.Border = m_in.border;
    m_in.table.Font = m_in.font;
    m_in.table.FontSize = m_in.size;
    m_in.building = true;
}

void PrintSurface::EndTable()
{
    if (!m_in.building)
        return;
    m_in.building = false;
    m_in.table.X = m_in.left + m_in.table.X;
    m_in.table.Y = m_in.y;
    const double line = measure({Measure::Kind::LineHeight, m_in.table.Font, m_in.table.FontSize, false, false, 0, {}})
        + kCellPadding;
    // A row without a height of its own grows to the cell text that wraps
    // the most within its columns.
    double total = 0;
    for (int r = 0; r < m_in.table.rows(); ++r) {
        if (m_in.table.Heights.value(r) <= 0) {
            double height = line;
            for (int c = 0; c < m_in.table.cols(); ++c) {
                const print::TableCell &cell = m_in.table.Cells[r][c];
                if (cell.Text.isEmpty() || cell.RowSpan > 1)
                    continue;
                double width = 0;
                for (int k = c; k < std::min(m_in.table.cols(), c + cell.ColSpan); ++k)
                    width += m_in.table.Widths[k];
                const double needed = measure({Measure::Kind::WrappedHeight, m_in.table.Font,
                                               cell.FontSize > 0 ? cell.FontSize : m_in.table.FontSize, cell.Bold, false,
                                               std::max(1.0, width - 2 * kCellInset), cell.Text});
                height = std::max(height, needed + kCellPadding);
            }
            m_in.table.Heights[r] = height;
        }
        total += m_in.table.Heights[r];
    }
    sharedTable(m_in.table);
    page().Tables.append(m_in.table);
    m_in.y += total;
    m_in.x = m_in.left;
}

void PrintSurface::setTableCell(int setting, int r1, int c1, int r2, int c2, const QVariant &value)
{
    Table &t = m_in.table;
    if (setting == Rows) {
        const int n = std::max(0, value.toInt());
        t.Cells.resize(n);
        t.Heights.resize(n);
        for (QVector<print::TableCell> &row : t.Cells)
            row.resize(t.cols());
        return;
    }
    if (setting == TableIndent) {
        t.X = value.toDouble();
        return;
    }
    // Rows and columns count from 1; row 0 would be the heading row, which
    // the reports leave empty.
    if (r1 == 0 || c1 == 0)
        return;
    const int lastCol = t.cols() - 1;
    const auto clampCol = [&](int c) { return std::min(c - 1, lastCol); };
    const int rowFrom = r1 < 0 ? 0 : r1 - 1;
    const int rowTo = r1 < 0 ? t.rows() - 1 : std::min((r2 < 0 ? r1 : r2) - 1, t.rows() - 1);
    if (setting == RowHeight && (c1 < 0 || r1 < 0)) {
        for (int r = rowFrom; r <= rowTo; ++r)
            t.Heights[r] = value.toDouble();
        return;
    }
    const int colFrom = c1 < 0 ? 0 : clampCol(c1);
    const int colTo = c1 < 0 ? lastCol : clampCol(c2 < 0 ? c1 : c2);
    for (int r = rowFrom; r <= rowTo; ++r) {
        for (int c = colFrom; c <= colTo; ++c) {
            print::TableCell &cell = t.Cells[r][c];
            switch (setting) {
            case RowHeight: t.Heights[r] = value.toDouble(); break;
            case ColSpan: cell.ColSpan = std::max(1, value.toInt()); break;
            case CellText: cell.Text = value.toString(); break;
            case CellAlign: cell.Align = value.toInt(); break;
            case CellBack: cell.Back = core::vbColor(value.toInt()); break;
            case CellFore: cell.Fore = core::vbColor(value.toInt()); break;
            case CellFontSize: cell.FontSize = value.toDouble(); break;
            case CellBold: cell.Bold = value.toBool(); break;
            case RowSpan: cell.RowSpan = std::max(1, value.toInt()); break;
            default: break; // settings the reports pass without a meaning here
            }
        }
    }
}

print::TableCell &PrintSurface::BuildingCell(int row, int col)
{
    Table &t = m_in.table;
    Q_ASSERT(row >= 1 && row <= t.rows() && col >= 1 && t.cols() > 0);
    return t.Cells[row - 1][std::min(col - 1, t.cols() - 1)];
}

QVariant PrintSurface::TableCell(int setting, int row, int col) const
{
    const Table &t = m_in.building || m_pages.isEmpty() || m_pages.last().Tables.isEmpty() ? m_in.table
                                                                                         : m_pages.last().Tables.last();
    if (setting == Rows)
        return t.rows();
    if (setting == Cols)
        return t.cols();
    if (row < 1 || row > t.rows() || col < 1)
        return {};
    const int c = std::min(col, t.cols()) - 1;
    const print::TableCell &cell = t.Cells[row - 1][c];
    switch (setting) {
    case CellText: return cell.Text;
    case CellAlign: return cell.Align;
    case RowHeight: return t.Heights.value(row - 1);
    case ColSpan: return cell.ColSpan;
    case RowSpan: return cell.RowSpan;
    case CellFontSize: return cell.FontSize;
    case CellBold: return cell.Bold;
    default: return {};
    }
}

} // namespace print
