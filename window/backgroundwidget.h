// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// The window's client area: the background picture drawn at its own size at the
// top-left corner; the window's background color shows round it. The controls
// are its children and keep the places they are given, whatever its size.
//
// The picture comes in two copies: one for screens of ordinary density, drawn
// pixel for pixel, and one of twice the size, drawn on scaled screens. Only the
// copy the screen needs is loaded.
class BackgroundWidget : public QWidget
{
    Q_OBJECT

public:
    BackgroundWidget(QSize clientSize, QWidget *parent);

    [[nodiscard]] QSize sizeHint() const override { return m_clientSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_clientSize;
    QImage m_picture; // the copy last drawn; null until the first paint
};
