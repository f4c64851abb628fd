// SPDX-License-Identifier: MIT
// The window as it is built: every control, menu and line where the design puts
// it, drawn in the right order, and nothing moving when the window is resized.

#include "dialogguard.h"
#include "linewidget.h"
#include "mainwindow.h"
#include "windowcontrol.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A control's expected font; points and bold are only checked when family is non-empty, because
// controls() tests an empty family by comparing the whole font with the surface's.
struct Font {
    QString family; // empty: the window's standard font
    double points;
    bool bold;
};

// Adds one data row for controls(). The name becomes the data tag, which controls() passes to
// control() to find the widget, so it must match that widget's name exactly. The geometry is x, y,
// width and height on the surface.
void row(const char *name, const QString &kind, const QString &text, QRect geometry, const Font &font,
         const QString &toolTip)
{
    QTest::newRow(name) << kind << text << geometry << font.family << font.points << font.bold << toolTip;
}

// Reads the caption the way each kind shows it; QAbstractButton covers both push and option
// buttons. Any other class yields a marker text that no row expects, so the comparison fails
// instead of passing on an empty text.
QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->text();
    return u"<no text>"_s;
}

// The widget class of each kind, and what sets the kind apart from Qt's defaults.
bool isKind(const QWidget *widget, const QString &kind)
{
    // Cast once up front; for a widget that is not a label this is null, and both label kinds then
    // come out false.
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (kind == u"label"_s || kind == u"centred label"_s) {
        // Example: "label" needs the left and top flags, "centred label" the horizontal-centre and
        // top flags. Each flag is tested by mask, so further alignment flags do not make the check
        // fail.
        const Qt::Alignment across = kind == u"label"_s ? Qt::AlignLeft : Qt::AlignHCenter;
        // autoFillBackground means the label paints its own background rather than leaving the
        // surface visible through it.
        return label && label->autoFillBackground() && (label->alignment() & across)
            && (label->alignment() & Qt::AlignTop);
    }
    if (kind == u"command button"_s) {
        const auto *button = qobject_cast<const QPushButton *>(widget);
        // A push button counts only with autoDefault set, which lets Enter press it while it has
        // the focus.
        return button && button->autoDefault();
    }
    // The pointer converts to bool, so these three kinds check the class alone.
    if (kind == u"option button"_s)
        return qobject_cast<const QRadioButton *>(widget);
    if (kind == u"frame"_s)
        return qobject_cast<const QGroupBox *>(widget);
    if (kind == u"text box"_s)
        return qobject_cast<const QLineEdit *>(widget);
    // A misspelt kind in the table fails the row rather than passing it.
    return false;
}

// The family the window asks for: the designed face where it is installed, its
// look-alike otherwise (fallbackFonts checks that one is used).
QString askedFor(const QString &designed)
{
    // Built once. value() gives an empty string for a family not in the table, so a designed face
    // that is neither installed nor listed would be expected as an empty family.
    static const QHash<QString, QString> lookAlikes{{u"Algerian"_s, u"Romande ADF Style Std"_s},
                                                    {u"Perpetua"_s, u"Liberation Serif"_s},
                                                    {u"MS Sans Serif"_s, u"Liberation Sans"_s}};
    return QFontDatabase::families().contains(designed, Qt::CaseInsensitive) ? designed
                                                                             : lookAlikes.value(designed);
}

// Alpha is masked off so that a grabbed image and a reference image are compared on colour alone,
// whatever alpha each one carries.
QRgb pixel(const QImage &image, QPoint at) { return image.pixel(at) & RGB_MASK; }

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so every
// check runs on a freshly built window.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void menus_data();
    void menus();
    void lines_data();
    void lines();
    void stacking_data();
    void stacking();
    void picture_data();
    void picture();
    void fallbackFonts_data();
    void fallbackFonts();
    void resizingMovesNothing_data();
    void resizingMovesNothing();
    void icon();

private:
    // The client area's surface, on which the controls are placed.
    [[nodiscard]] QWidget *surface() const
    {
        // The central widget must be a QScrollArea; the controls sit on its inner widget, not on
        // the viewport or the window.
        return qobject_cast<QScrollArea *>(m_window->centralWidget())->widget();
    }

    MainWindow *m_window = nullptr;
    DialogGuard m_dialogs;
};

void LayoutTest::init()
{
    m_window = new MainWindow;
    m_window->show();
    // Grabs in lines() and picture() need the window actually exposed, not just asked to show.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void LayoutTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // The guard hands over the text of every dialog it did not expect; joined one per line, it
    // becomes the failure message.
    const QStringList unexpected = m_dialogs.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

void LayoutTest::window()
{
    QCOMPARE(m_window->objectName(), u"Flendrax"_s);
    QCOMPARE(surface()->size(), QSize(641, 537));
    // bottom() is the bar's last row inside it, so adding 1 gives the first row beneath it.
    // Example: a bar at y 0 that is 24 high has bottom 23, and the surface must start at y 24.
    QCOMPARE(surface()->mapTo(m_window, QPoint()), QPoint(0, m_window->menuBar()->geometry().bottom() + 1));
    QVERIFY(!m_window->windowIcon().isNull());
}

void LayoutTest::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("toolTip");

    // By tab index; positions and sizes in pixels of 15 twips.
    row("lblTitle", u"centred label"_s, u"Mirvaltic"_s, {56, 8, 521, 41}, {u"Algerian"_s, 27.75, false}, {});
    row("cmdExit", u"command button"_s, u"&Exit"_s, {544, 456, 89, 49}, {u"MS Sans Serif"_s, 12, true}, {});
    row("lbl1", u"label"_s, u"Vinyl in Yds."_s, {136, 64, 97, 17}, {u"MS Sans Serif"_s, 9.75, true}, {});
    row("lbl2", u"label"_s, u"How much per roll in $"_s, {264, 64, 81, 33}, {u"MS Sans Serif"_s, 9.75, true},
        {});
    row("lbl3", u"label"_s, u"Color 1"_s, {64, 104, 65, 25}, {u"MS Sans Serif"_s, 12, true}, {});
    row("lbl4", u"label"_s, u"Color 2"_s, {64, 136, 65, 25}, {u"MS Sans Serif"_s, 12, true}, {});
    row("lbl5", u"label"_s, u"Color 3"_s, {64, 168, 65, 25}, {u"MS Sans Serif"_s, 12, true}, {});
    row("lbl6", u"label"_s, u"Color 4"_s, {64, 200, 65, 25}, {u"MS Sans Serif"_s, 12, true}, {});
    row("lbl7", u"label"_s, u"Color 5"_s, {64, 232, 65, 25}, {u"MS Sans Serif"_s, 12, true}, {});
    row("lbl8", u"label"_s, u"Color 6"_s, {64, 264, 65, 25}, {u"MS Sans Serif"_s, 12, true}, {});
    // Option rows pass an empty Font, so controls() checks that they inherit the surface's font
    // unchanged.
    row("opt1", u"option button"_s, u"Pay for vinyl."_s, {72, 312, 81, 25}, {},
        u"You get what you put into it. or in other words you get no profit!"_s);
    row("opt2", u"option button"_s, u"Make 200% profit."_s, {160, 312, 105, 25}, {},
        u"You get payed what you put in and multiply that by 2."_s);
    row("opt3", u"option button"_s, u"Make 300% profit."_s, {272, 312, 105, 25}, {},
        u"You you get what you pun in and multiply that number by 3."_s);
    row("frmHMM", u"frame"_s, u"How much money do you want to make?"_s, {64, 296, 521, 49}, {}, {});
    row("Label1", u"label"_s, u"How much vinyl did you use in inches?"_s, {384, 64, 137, 33},
        {u"MS Sans Serif"_s, 9.75, true}, {});
    row("cmdCal", u"command button"_s, u"Calculate how much to charge"_s, {64, 376, 521, 41},
        {u"MS Sans Serif"_s, 24, true}, u"Clicke here to calculate the money you will make."_s);
    row("opt4", u"option button"_s, u"Make a $h** load of money!!!"_s, {408, 312, 169, 25}, {},
        u"You you get what you pun in and multiply that number by 4."_s);
    // lblFinal is expected to start empty; only its place, kind and font are fixed here.
    row("lblFinal", u"centred label"_s, {}, {272, 448, 249, 65}, {u"Perpetua"_s, 48, false}, {});
    row("lblname", u"centred label"_s, u"You will charge"_s, {24, 464, 241, 41},
        {u"MS Sans Serif"_s, 24, true}, {});
    row("txtVIY1", u"text box"_s, {}, {136, 104, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
    row("txtVIY2", u"text box"_s, {}, {136, 136, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
    row("txtVIY3", u"text box"_s, {}, {136, 168, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
    row("txtPPR1", u"text box"_s, {}, {264, 104, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
    row("txtPPR2", u"text box"_s, {}, {264, 136, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
    row("txtPPR3", u"text box"_s, {}, {264, 168, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
    row("txtIU1", u"text box"_s, {}, {384, 104, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
    row("txtIU2", u"text box"_s, {}, {384, 136, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
    row("txtIU3", u"text box"_s, {}, {384, 168, 97, 25}, {u"MS Sans Serif"_s, 12, false}, {});
}

void LayoutTest::controls()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, toolTip);

    // The row's data tag is the name handed to control() to look up the widget.
    const QWidget *widget = control(QString::fromLatin1(QTest::currentDataTag()));
    // The options lie in the frame, so that a screen reader names its question with them.
    const QWidget *parent = kind == u"option button"_s ? control(u"frmHMM"_s) : surface();
    QCOMPARE(widget->parentWidget(), parent);
    QVERIFY2(isKind(widget, kind), widget->metaObject()->className());
    QCOMPARE(textOf(widget), text);
    // Compared in surface coordinates so that options inside the frame are checked at their place
    // on the surface: opt1 at 72,312 lies 8,16 inside the frame at 64,296.
    QCOMPARE(QRect(widget->mapTo(surface(), QPoint()), widget->size()), geometry);
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
    QCOMPARE(widget->toolTip(), toolTip);
    if (family.isEmpty()) {
        // The whole QFont is compared, so family, size and weight must all equal the surface's.
        QCOMPARE(widget->font(), surface()->font());
    } else {
        // The boxes are given theirs right after the first frame.
        QTRY_COMPARE(widget->font().pointSizeF(), points);
        // The expected family depends on the fonts installed on the machine running the test.
        QCOMPARE(widget->font().family(), askedFor(family));
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().italic(), false);
    }
}

void LayoutTest::menus_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("itemCaption");

    QTest::newRow("mnuFile") << u"&File"_s << u"mnuExit"_s << u"&Exit"_s;
    QTest::newRow("mnuHelp") << u"&Help"_s << u"mnuAbout"_s << u"&About"_s;
}

void LayoutTest::menus()
{
    QFETCH(QString, caption);
    QFETCH(QString, item);
    QFETCH(QString, itemCaption);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const auto *menu = m_window->findChild<QMenu *>(name);
    QVERIFY(menu);
    QCOMPARE(menu->title(), caption);
    const QList<QAction *> bar = m_window->menuBar()->actions();
    // File must be the first entry on the menu bar and Help the second.
    QCOMPARE(bar.indexOf(menu->menuAction()), name == u"mnuFile"_s ? 0 : 1);

    QCOMPARE(menu->actions().size(), 1);
    const QAction *action = menu->actions().constFirst();
    QCOMPARE(action->objectName(), item);
    QCOMPARE(action->text(), itemCaption);
    // The entries carry no shortcut; they are reached only through their & access letters.
    QVERIFY(action->shortcuts().isEmpty());
}

void LayoutTest::lines_data()
{
    QTest::addColumn<QLine>("line");

    // In pixels of 15 twips.
    QTest::newRow("Line1") << QLine(48, 8, 48, 56);
    QTest::newRow("Line2") << QLine(584, 56, 48, 56);
    QTest::newRow("Line3") << QLine(584, 8, 584, 56);
    QTest::newRow("Line4") << QLine(16, 456, 264, 456);
    QTest::newRow("Line5") << QLine(264, 440, 264, 456);
    QTest::newRow("Line6") << QLine(528, 440, 264, 440);
    QTest::newRow("Line7") << QLine(528, 520, 528, 440);
    QTest::newRow("Line8") << QLine(264, 520, 528, 520);
    QTest::newRow("Line9") << QLine(264, 504, 264, 520);
    QTest::newRow("Line10") << QLine(16, 504, 264, 504);
    QTest::newRow("Line11") << QLine(16, 456, 16, 504);
    QTest::newRow("Line12") << QLine(264, 480, 296, 480);
    QTest::newRow("Line13") << QLine(288, 472, 296, 480);
    QTest::newRow("Line14") << QLine(288, 488, 296, 480);
}

// Each line is where it belongs and shows on screen in the window-text color,
// also where it crosses the labels beneath it.
void LayoutTest::lines()
{
    QFETCH(QLine, line);

    const auto *widget = control<LineWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(widget->parentWidget(), surface());
    // QLine equality depends on endpoint order, so Line2 must run from 584,56 to 48,56, right to
    // left, as drawn.
    QCOMPARE(widget->line(), line);

    // The grab paints the surface with all its children, so a label drawn over a line would hide
    // it here.
    const QImage shown = surface()->grab().toImage();
    const QRgb ink = m_window->palette().color(QPalette::WindowText).rgb() & RGB_MASK;
    // Both ends and the middle are sampled; for Line13, from 288,472 to 296,480, the centre is
    // 292,476.
    for (const QPoint at : {line.p1(), line.center(), line.p2()})
        QVERIFY2(pixel(shown, at) == ink, qPrintable(u"at %1,%2"_s.arg(at.x()).arg(at.y())));
}

void LayoutTest::stacking_data()
{
    QTest::addColumn<QStringList>("behind");
    QTest::addColumn<QStringList>("inFront");

    // A sample of the labels, not all of them; every name in a behind list is checked against
    // every name in its inFront list.
    QStringList labels{u"lblTitle"_s, u"lbl1"_s,    u"lbl2"_s,    u"Label1"_s,
                       u"lbl8"_s,     u"lblname"_s, u"lblFinal"_s};
    QStringList lines;
    for (int n = 1; n <= 14; ++n)
        lines << u"Line%1"_s.arg(n);
    const QStringList options{u"opt1"_s, u"opt2"_s, u"opt3"_s, u"opt4"_s};
    const QStringList others{u"cmdExit"_s, u"cmdCal"_s, u"txtVIY1"_s, u"txtIU3"_s};

    QTest::newRow("lines over labels") << labels << lines;
    // The frame must lie in front of every label and every line.
    QTest::newRow("frame over labels and lines") << labels + lines << QStringList{u"frmHMM"_s};
    QTest::newRow("options over frame") << QStringList{u"frmHMM"_s} << options;
    QTest::newRow("other controls over frame") << QStringList{u"frmHMM"_s} << others;
}

void LayoutTest::stacking()
{
    QFETCH(QStringList, behind);
    QFETCH(QStringList, inFront);

    // Siblings are drawn in the order of the parent's children list, and
    // children in front of their parent.
    const QObjectList siblings = surface()->children();
    // Builds the chain of child indices from the surface down to the widget. QList compares
    // lexicographically, and a prefix sorts first, so a parent's path such as [i] is less than its
    // child's [i, j], which puts children in front.
    auto depth = [&](const QString &name) {
        QWidget *widget = control(name);
        QList<qsizetype> path;
        // Walks up until the widget's parent is the surface, recording the widget's index among
        // its parent's children at each level.
        for (; widget->parentWidget() != surface(); widget = widget->parentWidget())
            path.prepend(widget->parentWidget()->children().indexOf(widget));
        // Finally adds the index, among the surface's children, of the ancestor that sits directly
        // on the surface.
        path.prepend(siblings.indexOf(widget));
        return path;
    };
    for (const QString &back : behind) {
        for (const QString &front : inFront)
            QVERIFY2(depth(back) < depth(front), qPrintable(back + u" behind "_s + front));
    }
}

void LayoutTest::picture_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("onPicture");

    // The picture is 640 by 428, so x 639 and y 427 are its last column and row, and 640 and 428
    // lie just outside it.
    QTest::newRow("picture's last column") << QPoint(639, 400) << true;
    QTest::newRow("picture's last row") << QPoint(600, 427) << true;
    QTest::newRow("right of the picture") << QPoint(640, 400) << false;
    QTest::newRow("below the picture") << QPoint(600, 428) << false;
}

// The picture is drawn at its own size at the top-left corner, neither scaled
// nor repeated; the window's background color shows round it.
void LayoutTest::picture()
{
    QFETCH(QPoint, at);
    QFETCH(bool, onPicture);

    const QImage picture(u":/reference/background.jpg"_s);
    QCOMPARE(picture.size(), QSize(640, 428));
    const QImage shown = surface()->grab().toImage();
    // On the picture, the shown pixel must equal the picture's pixel at the same point, which
    // holds only if the picture is drawn at the origin and unscaled; off it, the window colour
    // must show.
    const QRgb expected = onPicture ? pixel(picture, at)
                                    : m_window->palette().color(QPalette::Window).rgb() & RGB_MASK;
    QCOMPARE(pixel(shown, at), expected);
}

void LayoutTest::fallbackFonts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("families");

    // Either the designed face or its look-alike passes.
    QTest::newRow("Algerian") << u"lblTitle"_s << QStringList{u"Algerian"_s, u"Romande ADF Style Std"_s};
    QTest::newRow("Perpetua") << u"lblFinal"_s << QStringList{u"Perpetua"_s, u"Liberation Serif"_s};
    QTest::newRow("MS Sans Serif") << u"cmdCal"_s << QStringList{u"MS Sans Serif"_s, u"Liberation Sans"_s};
}

// Where the designed face is missing, the look-alike that the program installs
// is used, not whatever the system would pick.
void LayoutTest::fallbackFonts()
{
    QFETCH(QString, control);
    QFETCH(QStringList, families);

    // QFontInfo reports the family actually resolved, not the one requested. The leading :: is
    // needed because the fetched QString named control hides the function.
    const QFontInfo used(::control(control)->font());
    QVERIFY2(families.contains(used.family()), qPrintable(used.family()));
}

void LayoutTest::resizingMovesNothing_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("enlarged") << QSize(1000, 760);
    QTest::newRow("narrowed") << QSize(300, 200);
    // An invalid size marks the row that maximises the window instead of resizing it.
    QTest::newRow("maximised") << QSize();
}

void LayoutTest::resizingMovesNothing()
{
    QFETCH(QSize, size);

    QHash<QWidget *, QRect> before;
    // findChildren searches recursively, so the options inside the frame are recorded too, each
    // relative to its own parent.
    for (QWidget *child : surface()->findChildren<QWidget *>())
        before.insert(child, child->geometry());
    const QPoint surfacePosition = surface()->mapTo(m_window, QPoint());

    if (size.isValid())
        m_window->resize(size);
    else
        m_window->showMaximized();
    // Resizing and maximising go through the window system, so the test waits until either has
    // taken effect.
    QTRY_VERIFY(m_window->isMaximized() || m_window->size() == size);

    // The surface keeps its place below the menu bar whatever size the window takes.
    QCOMPARE(surface()->mapTo(m_window, QPoint()), surfacePosition);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
}

// Sixteen and 256 colors at 16, 32 and 48 pixels square in the program's icon;
// the window shows the 256-color images and adds the hicolor images of 64 to 256
// pixels.
void LayoutTest::icon()
{
    QImageReader reader(u":/reference/flendrax.ico"_s);
    // Six images: two colour depths at each of three sizes.
    QCOMPARE(reader.imageCount(), 6);

    QList<std::pair<int, int>> found; // (size, original bits per pixel)
    QHash<int, QImage> richest;       // by size, the 256-color image
    for (int index = 0; index < reader.imageCount(); ++index) {
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read();
        QCOMPARE(image.width(), image.height());
        // Qt converts every image to 32 bits and keeps the file's depth as text.
        const int depth = image.text(u"_q_icoOrigDepth"_s).toInt();
        found.append({image.width(), depth});
        // Depth 8 marks a 256-colour image, which the window icon is expected to reuse.
        if (depth == 8)
            richest.insert(image.width(), image);
    }
    // Pairs sort by size, then by depth, so the order in the file does not matter.
    std::sort(found.begin(), found.end());
    const QList<std::pair<int, int>> expected{{16, 4}, {16, 8}, {32, 4}, {32, 8}, {48, 4}, {48, 8}};
    QCOMPARE(found, expected);

    const QIcon windowIcon = m_window->windowIcon();
    QList<QSize> sizes = windowIcon.availableSizes();
    // The icon sizes are square, so sorting by width alone gives a stable order.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // Below 64 pixels the expected image comes from the icon file's 256-colour image, and from
        // 64 pixels up from the hicolor PNG of that size.
        const QImage designed = size < 64
            ? richest.value(size)
            : QImage(u":/reference/icons/hicolor/%1x%1/apps/org.flendrax.Flendrax.png"_s.arg(size));
        const QImage shown = windowIcon.pixmap(size).toImage();
        // Both images are converted to ARGB32 so that a difference in pixel format alone does not
        // fail the comparison.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 designed.convertToFormat(QImage::Format_ARGB32));
    }
}

// QTEST_MAIN builds the application and runs the private slots in the order they are declared; the
// moc include is needed because this Q_OBJECT class is defined in the .cpp file.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
