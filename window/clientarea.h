// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>

// The window's client area: the surface the controls are placed on, at its own
// size at the top-left corner. A window smaller than the surface scrolls over
// it, with scroll bars only then; in a larger one the window's background color
// shows round it. The area itself takes no part in the keyboard order: a
// control that the keyboard gives the focus is scrolled into view instead.
class ClientArea : public QScrollArea
{
    Q_OBJECT

public:
    ClientArea(QWidget *surface, QWidget *parent);

    // The whole surface, so that the window opens without scroll bars where the
    // screen has room for it.
    [[nodiscard]] QSize sizeHint() const override;

    // Scrolls as little as shows the whole of a control on the surface, with
    // some room round it, or its middle where it is larger than the view.
    void reveal(const QWidget *control);

protected:
    // The keys stay with the controls; the view follows the focus.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followFocus(QWidget *old, QWidget *now);
};
