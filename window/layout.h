#pragma once

// What the window holds, where each thing sits and in which order the keyboard
// visits it. Positions and sizes are in twips (1440 to the inch) from the
// top-left corner of the client area, as the window was designed; Qt gets them
// in logical pixels of 15 twips each and scales them for the screen itself.

#include "version.h"

#include <QLine>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <string_view>

namespace layout {

inline constexpr int twipsPerPixel = 15;

struct Twips {
    int left;
    int top;
    int width;
    int height;
};

[[nodiscard]] constexpr QRect toPixels(const Twips &box)
{
    return {box.left / twipsPerPixel, box.top / twipsPerPixel, box.width / twipsPerPixel,
            box.height / twipsPerPixel};
}

inline constexpr std::string_view caption = flendraxCaption;
inline constexpr int clientWidth = 9615;
inline constexpr int clientHeight = 8055;
inline constexpr QSize clientSize{clientWidth / twipsPerPixel, clientHeight / twipsPerPixel};

struct Menu {
    std::string_view name;
    std::string_view caption;
    std::string_view itemName;
    std::string_view itemCaption;
};

// Neither menu entry has a shortcut key.
inline constexpr std::array menus{
    Menu{"mnuFile", "&File", "mnuExit", "&Exit"},
    Menu{"mnuHelp", "&Help", "mnuAbout", "&About"},
};

enum class Kind {
    Label,
    CentredLabel,
    CommandButton,
    OptionButton,
    SelectedOptionButton,
    Frame,
    TextBox,
};

// Standard is the window's own font; the other faces are asked for by name.
enum class Face { Standard, Algerian, Perpetua, MsSansSerif };
enum class Weight { Regular, Bold };

struct Font {
    Face face = Face::Standard;
    double points = 0;
    Weight weight = Weight::Regular;
};

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view text;
    Twips box;
    Font font;
};

inline constexpr Font standard{};

// The client area's own font, which the controls marked standard keep.
inline constexpr Font windowFont{Face::MsSansSerif, 7.5};

// By tab index: the row's position is its place in the keyboard order.
inline constexpr std::array controls{
    //      name        kind                        text at start                           left   top  width height  font
    Control{"lblTitle", Kind::CentredLabel,         "Mirvaltic",                            {840,  120, 7815, 615}, {Face::Algerian, 27.75}},
    Control{"cmdExit",  Kind::CommandButton,        "&Exit",                                {8160, 6840, 1335, 735}, {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl1",     Kind::Label,                "Vinyl in Yds.",                        {2040, 960, 1455, 255}, {Face::MsSansSerif, 9.75, Weight::Bold}},
    Control{"lbl2",     Kind::Label,                "How much per roll in $",               {3960, 960, 1215, 495}, {Face::MsSansSerif, 9.75, Weight::Bold}},
    Control{"lbl3",     Kind::Label,                "Color 1",                              {960, 1560, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl4",     Kind::Label,                "Color 2",                              {960, 2040, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl5",     Kind::Label,                "Color 3",                              {960, 2520, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl6",     Kind::Label,                "Color 4",                              {960, 3000, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl7",     Kind::Label,                "Color 5",                              {960, 3480, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl8",     Kind::Label,                "Color 6",                              {960, 3960, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"opt1",     Kind::SelectedOptionButton, "Pay for vinyl.",                       {1080, 4680, 1215, 375}, standard},
    Control{"opt2",     Kind::OptionButton,         "Make 200% profit.",                    {2400, 4680, 1575, 375}, standard},
    Control{"opt3",     Kind::OptionButton,         "Make 300% profit.",                    {4080, 4680, 1575, 375}, standard},
    Control{"frmHMM",   Kind::Frame,                "How much money do you want to make?",  {960, 4440, 7815, 735}, standard},
    Control{"Label1",   Kind::Label,                "How much vinyl did you use in inches?", {5760, 960, 2055, 495}, {Face::MsSansSerif, 9.75, Weight::Bold}},
    Control{"cmdCal",   Kind::CommandButton,        "Calculate how much to charge",         {960, 5640, 7815, 615}, {Face::MsSansSerif, 24, Weight::Bold}},
    Control{"opt4",     Kind::OptionButton,         "Make a $h** load of money!!!",         {6120, 4680, 2535, 375}, standard},
    Control{"lblFinal", Kind::CentredLabel,         "",                                     {4080, 6720, 3735, 975}, {Face::Perpetua, 48}},
    Control{"lblname",  Kind::CentredLabel,         "You will charge",                      {360, 6960, 3615, 615}, {Face::MsSansSerif, 24, Weight::Bold}},
    Control{"txtVIY1",  Kind::TextBox,              "",                                     {2040, 1560, 1455, 375}, {Face::MsSansSerif, 12}},
    Control{"txtVIY2",  Kind::TextBox,              "",                                     {2040, 2040, 1455, 375}, {Face::MsSansSerif, 12}},
    Control{"txtVIY3",  Kind::TextBox,              "",                                     {2040, 2520, 1455, 375}, {Face::MsSansSerif, 12}},
    Control{"txtPPR1",  Kind::TextBox,              "",                                     {3960, 1560, 1455, 375}, {Face::MsSansSerif, 12}},
    Control{"txtPPR2",  Kind::TextBox,              "",                                     {3960, 2040, 1455, 375}, {Face::MsSansSerif, 12}},
    Control{"txtPPR3",  Kind::TextBox,              "",                                     {3960, 2520, 1455, 375}, {Face::MsSansSerif, 12}},
    Control{"txtIU1",   Kind::TextBox,              "",                                     {5760, 1560, 1455, 375}, {Face::MsSansSerif, 12}},
    Control{"txtIU2",   Kind::TextBox,              "",                                     {5760, 2040, 1455, 375}, {Face::MsSansSerif, 12}},
    Control{"txtIU3",   Kind::TextBox,              "",                                     {5760, 2520, 1455, 375}, {Face::MsSansSerif, 12}},
};

struct ToolTip {
    std::string_view control;
    std::string_view text;
};

inline constexpr std::array toolTips{
    ToolTip{"opt1", "You get what you put into it. or in other words you get no profit!"},
    ToolTip{"opt2", "You get payed what you put in and multiply that by 2."},
    ToolTip{"opt3", "You you get what you pun in and multiply that number by 3."},
    ToolTip{"opt4", "You you get what you pun in and multiply that number by 4."},
    ToolTip{"cmdCal", "Clicke here to calculate the money you will make."},
};

// Drawn one pixel wide in the window-text colour, from (x1, y1) to (x2, y2).
struct Line {
    std::string_view name;
    int x1;
    int y1;
    int x2;
    int y2;
};

[[nodiscard]] constexpr QLine toPixels(const Line &line)
{
    return {line.x1 / twipsPerPixel, line.y1 / twipsPerPixel, line.x2 / twipsPerPixel,
            line.y2 / twipsPerPixel};
}

inline constexpr std::array lines{
    //   name      x1    y1    x2    y2
    Line{"Line1",  720,  120,  720,  840},
    Line{"Line2",  8760, 840,  720,  840},
    Line{"Line3",  8760, 120,  8760, 840},
    Line{"Line4",  240,  6840, 3960, 6840},
    Line{"Line5",  3960, 6600, 3960, 6840},
    Line{"Line6",  7920, 6600, 3960, 6600},
    Line{"Line7",  7920, 7800, 7920, 6600},
    Line{"Line8",  3960, 7800, 7920, 7800},
    Line{"Line9",  3960, 7560, 3960, 7800},
    Line{"Line10", 240,  7560, 3960, 7560},
    Line{"Line11", 240,  6840, 240,  7560},
    Line{"Line12", 3960, 7200, 4440, 7200},
    Line{"Line13", 4320, 7080, 4440, 7200},
    Line{"Line14", 4320, 7320, 4440, 7200},
};

// What a screen reader announces for controls whose text alone does not say it.
struct AccessibleName {
    std::string_view control;
    std::string_view name;
};

inline constexpr std::array accessibleNames{
    AccessibleName{"txtVIY1", "Color 1 vinyl in yards"},
    AccessibleName{"txtVIY2", "Color 2 vinyl in yards"},
    AccessibleName{"txtVIY3", "Color 3 vinyl in yards"},
    AccessibleName{"txtPPR1", "Color 1 price per roll"},
    AccessibleName{"txtPPR2", "Color 2 price per roll"},
    AccessibleName{"txtPPR3", "Color 3 price per roll"},
    AccessibleName{"txtIU1", "Color 1 inches used"},
    AccessibleName{"txtIU2", "Color 2 inches used"},
    AccessibleName{"txtIU3", "Color 3 inches used"},
};

// Every figure is a whole number of pixels, so nothing is rounded on the way.
[[nodiscard]] constexpr bool wholePixels(int twips) { return twips % twipsPerPixel == 0; }

static_assert(wholePixels(clientWidth) && wholePixels(clientHeight));
static_assert(std::ranges::all_of(controls, [](const Control &c) {
    return wholePixels(c.box.left) && wholePixels(c.box.top) && wholePixels(c.box.width)
        && wholePixels(c.box.height);
}));
static_assert(std::ranges::all_of(lines, [](const Line &l) {
    return wholePixels(l.x1) && wholePixels(l.y1) && wholePixels(l.x2) && wholePixels(l.y2);
}));

} // namespace layout
