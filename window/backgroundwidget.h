#pragma once

#include <QPixmap>
#include <QWidget>

// The window's client area: a picture drawn at its own size at the top-left
// corner; the window's background colour shows round it. The controls are its
// children and keep the places they are given, whatever its size.
class BackgroundWidget : public QWidget
{
public:
    BackgroundWidget(const QString &pictureFile, QSize clientSize, QWidget *parent);

    [[nodiscard]] QSize sizeHint() const override { return m_clientSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QSize m_clientSize;
};
