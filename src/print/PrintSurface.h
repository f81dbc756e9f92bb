#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <QVector>

// The surface every report draws on. It records the pages of a document as
// they are written (texts, lines, shapes, pictures and ruled tables, all in
// twips) and lets a writer read back what it set; the pages are then
// rendered to the preview, a printer or PDF. Settings stay in force until
// set again, and a new document starts from the same defaults, so writing a
// report twice gives the same pages.
//
// A long report repeats itself: the same labels, font names, frame lines and
// figures on every page. What repeats is recorded once and shared by every
// page that shows it (implicit sharing), so a page costs little more than its
// list of runs and shapes; the shared pool lives while the document is being
// written.
namespace print {

struct TextRun
{
    double X = 0, Y = 0; // the top-left of the text (alignment applied)
    QString Text;
    QString Font;
    double Size = 10;    // points
    bool Bold = false, Italic = false;
    QColor Color = Qt::black;
    int Angle = 0;       // tenths of a degree

    friend bool operator==(const TextRun &, const TextRun &) = default;
};

struct Shape
{
    enum class Kind : quint8 { Line, Rectangle, Circle, Polygon, Picture };
    Kind Type = Kind::Line;
    QVector<double> Points; // x1, y1, x2, y2 / centre x, y, radius / x, y pairs
    QColor Pen = Qt::black;
    double PenWidth = 1;
    bool Filled = false;
    QColor Fill = Qt::white;
    QImage Picture;
    QString Name; // the picture's name in the report picture store

    friend bool operator==(const Shape &, const Shape &) = default;
};

struct TableCell
{
    QString Text;
    int Align = 6;           // 1 centred at the top; 6 left, 7 centred, 8 right
    QColor Back;             // invalid: none
    QColor Fore = Qt::black;
    double FontSize = 0;     // 0: the table's font
    bool Bold = false;
    int ColSpan = 1, RowSpan = 1;

    friend bool operator==(const TableCell &, const TableCell &) = default;
};

struct Table
{
    double X = 0, Y = 0;
    // Heavier rules, twips wide: below a row (0: above the first row) and
    // right of a column (0: left of the first column).
    QMap<int, double> RowRules;
    QMap<int, double> ColumnRules;
    QVector<double> Widths;
    QVector<double> Heights;
    QVector<QVector<TableCell>> Cells;
    int Border = 7;
    QString Font;
    double FontSize = 10;

    int rows() const { return int(Cells.size()); }
    int cols() const { return int(Widths.size()); }
    friend bool operator==(const Table &, const Table &) = default;
};

struct Page
{
    int Orientation = 0; // 0 portrait, 1 landscape
    double Width = 0, Height = 0;
    QString Header, Footer;
    QString HeaderFont;
    double HeaderSize = 10;
    double MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
    QVector<TextRun> Texts;
    QVector<Shape> Shapes;
    QVector<Table> Tables;

    friend bool operator==(const Page &, const Page &) = default;
};

// Cell settings as the writers number them.
enum CellSetting : int {
    TableIndent = 0, Rows = 1, Cols = 2, RowHeight = 7, ColSpan = 17, CellText = 18, CellAlign = 19,
    CellBack = 20, CellFore = 21, CellFontSize = 24, CellBold = 32, RowSpan = 41,
};

class PrintSurface
{
public:
    PrintSurface();

    // --- document -------------------------------------------------------------
    void StartDoc();
    void EndDoc();
    // The document is dropped: no pages are left.
    void KillDoc();
    void NewPage();
    bool documentOpen() const { return m_open; }
    const QVector<Page> &pages() const { return m_pages; }
    int Orientation() const { return m_in.orientation; }
    void setOrientation(int orientation);
    double PageWidth() const;
    double PageHeight() const;

    // --- laying out apart -------------------------------------------------------
    // Pages can be laid out apart (on other threads) and joined in order: a
    // branch is an open document of one page begun as NewPage would begin
    // one here now, with the settings in force here. Made on the thread that
    // keeps the document, with room for the texts and shapes of its page,
    // the page is held in that thread's memory wherever it is laid out.
    PrintSurface branch(qsizetype texts = 0, qsizetype shapes = 0) const;
    // The pages of a branch in place of this document's last page, just begun
    // and still empty, when it began as the branch's first page began: the
    // settings the branch left are then in force; its pages share what this
    // document recorded before the branch began. Otherwise (false) nothing
    // changes, and the caller lays the pages out here. A branch whose
    // document was ended where it was laid out is joined fastest.
    bool join(PrintSurface &&branch);

    // --- margins, header, footer ----------------------------------------------
    double MarginLeft() const { return m_in.left; }
    double MarginRight() const { return m_in.right; }
    void setMarginLeft(double v);
    void setMarginRight(double v);
    void setMarginTop(double v);
    void setMarginBottom(double v);
    QString Header() const
    {
        m_headerCarried.take();
        return m_in.header;
    }
    void setHeader(const QString &text);
    QString Footer() const
    {
        m_footerCarried.take();
        return m_in.footer;
    }
    void setFooter(const QString &text);
    void setHeaderFont(const QString &name, double size, bool italic);

    // --- text -----------------------------------------------------------------
    void setFontName(const QString &name) { m_in.font = name; }
    QString FontName() const { return m_in.font; }
    void setFontSize(double points) { m_in.size = points; }
    double FontSize() const { return m_in.size; }
    void setFontBold(bool bold) { m_in.bold = bold; }
    void setFontItalic(bool italic) { m_in.italic = italic; }
    QColor TextColor() const { return m_in.color; }
    void setTextColor(const QColor &color) { m_in.color = color; }
    double CurrentX() const { return m_in.x; }
    double CurrentY() const { return m_in.y; }
    void setCurrentX(double x) { m_in.x = x; }
    void setCurrentY(double y) { m_in.y = y; }
    // 6: the text starts at x; 7: centred on x; 8: it ends at x.
    void setTextAlign(int align) { m_in.align = align; }
    void setTextAngle(int tenths) { m_in.angle = tenths; }
    // The text at the current position, no line break; x moves past it.
    void Text(const QString &text);
    // The same at (x, y).
    void TextAt(double x, double y, const QString &text)
    {
        m_in.x = x;
        m_in.y = y;
        Text(text);
    }
    // The text at the left margin, then a line break ("" an empty line).
    void Paragraph(const QString &text);
    // The height of one line of the text in the current font.
    double TextHeight(const QString &text) const;
    double TextWidth(const QString &text) const;

    // --- drawing ----------------------------------------------------------------
    void setPenWidth(double width) { m_in.penWidth = width; }
    void setPenColor(const QColor &color) { m_in.pen = color; }
    void setFillColor(const QColor &color) { m_in.fill = color; }
    void setFillStyle(int style) { m_in.filled = style == 0; }
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRectangle(double x1, double y1, double x2, double y2);
    void DrawCircle(double x, double y, double radius);
    // Points as "x1,y1,x2,y2,...".
    void DrawPolygon(const QString &points);
    // Stretched into the box; a width of 0 takes the picture's own size
    // (its pixels at its resolution). name is kept for reading the page back.
    void DrawPicture(const QImage &picture, double x, double y, double width = 0, double height = 0,
                     const QString &name = {});

    // --- tables -----------------------------------------------------------------
    void StartTable();
    // Column widths joined by "|"; header and body texts as given (the
    // writers pass them empty and fill cells).
    void AddTable(const QString &format, const QString &header, const QString &body);
    void setTableBorder(int border) { m_in.border = border; }
    // Lays the table out at the current y and moves y below it.
    void EndTable();
    // A heavier rule below a row or right of a column of the table being
    // built (row or column 0: above or left of the first).
    void setRowRule(int row, double width) { m_in.table.RowRules[row] = width; }
    void setColumnRule(int col, double width) { m_in.table.ColumnRules[col] = width; }
    // A cell setting of the table being built: one cell, a block (r2, c2),
    // or with r1 -1 the whole table. Rows and columns count from 1; columns
    // past the last stand for it.
    void setTableCell(int setting, int r1, int c1, int r2, int c2, const QVariant &value);
    void setTableCell(int setting, int row, int col, const QVariant &value) { setTableCell(setting, row, col, row, col, value); }
    QVariant TableCell(int setting, int row = -1, int col = -1) const;
    // The cell of the table being built at row and col (counted as for
    // setTableCell; the row one the table has), to set several of its
    // settings at once where a table is filled cell by cell.
    struct TableCell &BuildingCell(int row, int col);

private:
    Page &page();
    void startPage();
    // The last page is complete: its lists give back their spare room.
    void finishPage();
    void run(const QString &text, double x, double y);
    void addShape(Shape &&shape);
    // The recorded copy of a value: the one already recorded when equal.
    QString shared(const QString &text);
    QVector<double> shared(const QVector<double> &points);
    QImage shared(const QImage &picture);
    void sharedTable(struct Table &table);
    void dropShared();

    QVector<Page> m_pages;
    QSet<QString> m_texts;
    QSet<QVector<double>> m_points;
    QHash<qint64, QImage> m_picturesByKey;
    QMultiHash<size_t, QImage> m_picturesByContent;
    bool m_open = false;
    // A branch reads the pool of its document and adds nothing to it.
    bool m_poolFixed = false;
    // The settings in force: what the next page and the next text, shape or
    // table take.
    struct InForce
    {
        int orientation = 0;
        double left = 1440, right = 1440, top = 1440, bottom = 1440;
        QString header, footer, headerFont;
        double headerSize = 10;
        bool headerItalic = false;
        QString font;
        double size = 10;
        bool bold = false, italic = false;
        QColor color = Qt::black;
        double x = 0, y = 0;
        int align = 6;
        int angle = 0;
        double penWidth = 1;
        QColor pen = Qt::black;
        QColor fill = Qt::white;
        bool filled = false;
        int border = 7;
        bool building = false;
        struct Table table; // the table being built

        friend bool operator==(const InForce &, const InForce &) = default;
    };
    InForce m_in;
    // A branch's settings as its first page began, and whether it took the
    // header and the footer it began with (read them, or left them on a
    // page) before it set its own.
    InForce m_began;
    struct Carried
    {
        bool Set = false, Taken = false;
        void take() { Taken = Taken || !Set; }
    };
    mutable Carried m_headerCarried, m_footerCarried;
};

// The fonts of the reports on this platform: "ＭＳ 明朝" is IPAMincho, "ＭＳ
// ゴシック" IPAGothic, their proportional forms IPAPMincho and IPAPGothic,
// "Times New Roman" Liberation Serif.
QString PlatformFont(const QString &name);
// A cell's text with its line breaks (CR LF or a lone CR) as the painter
// takes them.
QString CellLines(const QString &text);
// The space between a cell's text and its left and right rules, twips.
inline constexpr double kCellInset = 40;

// The report font of that name and size for a painter whose unit is the
// twip on a device of the given resolution: a line of it (ascent and
// descent) is no higher than the size.
QFont ReportFont(const QString &name, double size, bool bold, bool italic, double dpi = 1440);

// The widths and heights of texts the layout measured are forgotten (a
// document is over; they are kept up to a bound meanwhile).
void ForgetMeasures();

} // namespace print
