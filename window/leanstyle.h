// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The application's own style (the platform's, or the one asked for), drawing
// what it draws with less work before the window's first frame. It reads none
// of the style's pictures: reading the first one makes Qt load every image
// format plugin it has. The extension buttons (the menu bar's, shown only when
// it is too narrow for its menus) get their icons when first drawn, and
// Fusion's group-box frame is drawn from a raw copy of its picture that the
// build made. And it draws a box's frame clipped to the box, where Qt strokes
// its rounded corners several times faster than over the whole window.
class LeanStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // The size of Fusion's frame picture, which the raw copy must have.
    static constexpr QSize fusionFrameSize{98, 38};

    [[nodiscard]] QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    [[nodiscard]] bool drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                               const QWidget *widget) const;

    mutable QPixmap m_groupBoxFrame; // null until the first group box is drawn
};
