// SPDX-License-Identifier: MIT
#pragma once

// What the window holds, where each thing sits and in which order the keyboard
// visits it. Positions and sizes are in twips (1440 to the inch) from the
// top-left corner of the client area, as the window was designed; Qt gets them
// in logical pixels of 15 twips each and scales them for the screen itself.

#include "pricing.h"
#include "version.h"

#include <QLine>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <cstdint>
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

// What a menu entry does.
enum class Command { Close, About };

struct Menu {
    std::string_view name;
    std::string_view caption;
    std::string_view itemName;
    std::string_view itemCaption;
    Command command;
};

// Neither menu entry has a shortcut key.
// clang-format off
inline constexpr std::array menus{
    Menu{"mnuFile", "&File", "mnuExit", "&Exit", Command::Close},
    Menu{"mnuHelp", "&Help", "mnuAbout", "&About", Command::About},
};
// clang-format on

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

using pricing::Box;

// What the program does with a control beyond showing it. A figure is one of
// the nine boxes the charge is worked out from.
enum class Role : std::uint8_t { None, Exit, Calculate, Charge, ProfitFrame, Option, Figure };

// A control's role and, for the figures and options, which one it is. The
// options lie inside the profit frame.
struct Slot {
    Role role = Role::None;
    int number = 0;          // a figure's row (1 to 3) or an option's number (1 to 4)
    Box column = Box::Yards; // a figure's column
};

[[nodiscard]] constexpr Slot role(Role role) { return {role}; }
[[nodiscard]] constexpr Slot option(int number) { return {Role::Option, number}; }
[[nodiscard]] constexpr Slot cell(int row, Box column) { return {Role::Figure, row, column}; }

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view text;
    Twips box;
    Font font;
    Slot slot{};
};

inline constexpr Font standard{};

// The client area's own font, which the controls marked standard keep.
inline constexpr Font windowFont{Face::MsSansSerif, 7.5};

// By tab index: the row's position is its place in the keyboard order.
// clang-format off
inline constexpr std::array controls{
    //      name        kind                        text at start                           left   top  width height  font                                  slot
    Control{"lblTitle", Kind::CentredLabel,         "Mirvaltic",                            {840,  120, 7815, 615}, {Face::Algerian, 27.75}},
    Control{"cmdExit",  Kind::CommandButton,        "&Exit",                                {8160, 6840, 1335, 735}, {Face::MsSansSerif, 12, Weight::Bold}, role(Role::Exit)},
    Control{"lbl1",     Kind::Label,                "Vinyl in Yds.",                        {2040, 960, 1455, 255}, {Face::MsSansSerif, 9.75, Weight::Bold}},
    Control{"lbl2",     Kind::Label,                "How much per roll in $",               {3960, 960, 1215, 495}, {Face::MsSansSerif, 9.75, Weight::Bold}},
    Control{"lbl3",     Kind::Label,                "Color 1",                              {960, 1560, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl4",     Kind::Label,                "Color 2",                              {960, 2040, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl5",     Kind::Label,                "Color 3",                              {960, 2520, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl6",     Kind::Label,                "Color 4",                              {960, 3000, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl7",     Kind::Label,                "Color 5",                              {960, 3480, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"lbl8",     Kind::Label,                "Color 6",                              {960, 3960, 975, 375},  {Face::MsSansSerif, 12, Weight::Bold}},
    Control{"opt1",     Kind::SelectedOptionButton, "Pay for vinyl.",                       {1080, 4680, 1215, 375}, standard,                              option(1)},
    Control{"opt2",     Kind::OptionButton,         "Make 200% profit.",                    {2400, 4680, 1575, 375}, standard,                              option(2)},
    Control{"opt3",     Kind::OptionButton,         "Make 300% profit.",                    {4080, 4680, 1575, 375}, standard,                              option(3)},
    Control{"frmHMM",   Kind::Frame,                "How much money do you want to make?",  {960, 4440, 7815, 735}, standard,                               role(Role::ProfitFrame)},
    Control{"Label1",   Kind::Label,                "How much vinyl did you use in inches?", {5760, 960, 2055, 495}, {Face::MsSansSerif, 9.75, Weight::Bold}},
    Control{"cmdCal",   Kind::CommandButton,        "Calculate how much to charge",         {960, 5640, 7815, 615}, {Face::MsSansSerif, 24, Weight::Bold},  role(Role::Calculate)},
    Control{"opt4",     Kind::OptionButton,         "Make a $h** load of money!!!",         {6120, 4680, 2535, 375}, standard,                              option(4)},
    Control{"lblFinal", Kind::CentredLabel,         "",                                     {4080, 6720, 3735, 975}, {Face::Perpetua, 48},                  role(Role::Charge)},
    Control{"lblname",  Kind::CentredLabel,         "You will charge",                      {360, 6960, 3615, 615}, {Face::MsSansSerif, 24, Weight::Bold}},
    Control{"txtVIY1",  Kind::TextBox,              "",                                     {2040, 1560, 1455, 375}, {Face::MsSansSerif, 12},               cell(1, Box::Yards)},
    Control{"txtVIY2",  Kind::TextBox,              "",                                     {2040, 2040, 1455, 375}, {Face::MsSansSerif, 12},               cell(2, Box::Yards)},
    Control{"txtVIY3",  Kind::TextBox,              "",                                     {2040, 2520, 1455, 375}, {Face::MsSansSerif, 12},               cell(3, Box::Yards)},
    Control{"txtPPR1",  Kind::TextBox,              "",                                     {3960, 1560, 1455, 375}, {Face::MsSansSerif, 12},               cell(1, Box::RollPrice)},
    Control{"txtPPR2",  Kind::TextBox,              "",                                     {3960, 2040, 1455, 375}, {Face::MsSansSerif, 12},               cell(2, Box::RollPrice)},
    Control{"txtPPR3",  Kind::TextBox,              "",                                     {3960, 2520, 1455, 375}, {Face::MsSansSerif, 12},               cell(3, Box::RollPrice)},
    Control{"txtIU1",   Kind::TextBox,              "",                                     {5760, 1560, 1455, 375}, {Face::MsSansSerif, 12},               cell(1, Box::InchesUsed)},
    Control{"txtIU2",   Kind::TextBox,              "",                                     {5760, 2040, 1455, 375}, {Face::MsSansSerif, 12},               cell(2, Box::InchesUsed)},
    Control{"txtIU3",   Kind::TextBox,              "",                                     {5760, 2520, 1455, 375}, {Face::MsSansSerif, 12},               cell(3, Box::InchesUsed)},
};
// clang-format on

struct ToolTip {
    std::string_view control;
    std::string_view text;
};

// clang-format off
inline constexpr std::array toolTips{
    ToolTip{"opt1", "You get what you put into it. or in other words you get no profit!"},
    ToolTip{"opt2", "You get payed what you put in and multiply that by 2."},
    ToolTip{"opt3", "You you get what you pun in and multiply that number by 3."},
    ToolTip{"opt4", "You you get what you pun in and multiply that number by 4."},
    ToolTip{"cmdCal", "Clicke here to calculate the money you will make."},
};
// clang-format on

// Drawn one pixel wide in the window-text color, from (x1, y1) to (x2, y2).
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

// clang-format off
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
// clang-format on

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

// The index of the control with that name, or the number of controls if none has it.
[[nodiscard]] constexpr std::size_t indexOf(std::string_view name)
{
    return static_cast<std::size_t>(std::ranges::find(controls, name, &Control::name) - controls.begin());
}

static_assert(std::ranges::all_of(toolTips,
                                  [](const ToolTip &t) { return indexOf(t.control) < controls.size(); }));

[[nodiscard]] constexpr int countOf(const Slot &slot)
{
    return static_cast<int>(std::ranges::count_if(controls, [&](const Control &c) {
        return c.slot.role == slot.role && c.slot.number == slot.number && c.slot.column == slot.column;
    }));
}

// Every role the program relies on is taken once, and so is every figure's
// row and column and every option's number.
static_assert(std::ranges::all_of(std::array{Role::Exit, Role::Calculate, Role::Charge, Role::ProfitFrame},
                                  [](Role r) { return countOf(role(r)) == 1; }));
static_assert(std::ranges::all_of(std::array{1, 2, 3, 4}, [](int n) { return countOf(option(n)) == 1; }));
static_assert(std::ranges::all_of(std::array{1, 2, 3}, [](int row) {
    return countOf(cell(row, Box::Yards)) == 1 && countOf(cell(row, Box::RollPrice)) == 1
        && countOf(cell(row, Box::InchesUsed)) == 1;
}));
static_assert(std::ranges::count(controls, Role::Figure, [](const Control &c) { return c.slot.role; }) == 9);
static_assert(std::ranges::count(controls, Role::Option, [](const Control &c) { return c.slot.role; }) == 4);

// A role fits only controls of the kind that plays it.
[[nodiscard]] constexpr bool kindFitsRole(const Control &c)
{
    switch (c.slot.role) {
    case Role::Exit:
    case Role::Calculate:
        return c.kind == Kind::CommandButton;
    case Role::Charge:
        return c.kind == Kind::CentredLabel;
    case Role::ProfitFrame:
        return c.kind == Kind::Frame;
    case Role::Option:
        return c.kind == Kind::OptionButton || c.kind == Kind::SelectedOptionButton;
    case Role::Figure:
        return c.kind == Kind::TextBox;
    case Role::None:
        return c.kind != Kind::OptionButton && c.kind != Kind::SelectedOptionButton
            && c.kind != Kind::TextBox;
    }
    return false;
}

static_assert(std::ranges::all_of(controls, kindFitsRole));

} // namespace layout
