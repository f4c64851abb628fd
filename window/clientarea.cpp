// SPDX-License-Identifier: MIT
#include "clientarea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// Room shown round a control scrolled into view, for its label beside it.
constexpr int revealMargin = 50;

// The value a scroll bar that shows page pixels from value on takes to bring
// the pixels first to last into view: unchanged where they are in view already,
// else as close as shows them with the margin round them, or their middle where
// they are larger than the page.
int revealedFrom(int value, int page, int first, int last)
{
    if (first >= value && last < value + page)
        return value;
    first -= revealMargin;
    last += revealMargin;
    if (last - first + 1 > page)
        return (first + last + 1 - page) / 2;
    return first < value ? first : last - page + 1;
}

} // namespace

ClientArea::ClientArea(QWidget *surface, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(surface);
    // The window fills its background once; the surface draws only its picture
    // over it, as without scrolling.
    surface->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    connect(qApp, &QApplication::focusChanged, this, &ClientArea::followFocus);
}

QSize ClientArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return widget()->size() + QSize(frame, frame);
}

void ClientArea::reveal(const QWidget *control)
{
    if (!widget()->isAncestorOf(control))
        return;
    const QRect shown(control->mapTo(widget(), QPoint()), control->size());
    QScrollBar *across = horizontalScrollBar();
    QScrollBar *down = verticalScrollBar();
    across->setValue(revealedFrom(across->value(), viewport()->width(), shown.left(), shown.right()));
    down->setValue(revealedFrom(down->value(), viewport()->height(), shown.top(), shown.bottom()));
}

void ClientArea::keyPressEvent(QKeyEvent *event) { event->ignore(); }

// Only a move of the focus within the window scrolls: when the focus comes back
// with the window (from nowhere), the view stays as the user left it, and a
// control pressed with the mouse lies under the pointer already, where
// scrolling would move it away before the button is released.
void ClientArea::followFocus(QWidget *old, QWidget *now)
{
    if (old && now && QGuiApplication::mouseButtons() == Qt::NoButton)
        reveal(now);
}
