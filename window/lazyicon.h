// SPDX-License-Identifier: MIT
#pragma once

#include <QIconEngine>

#include <functional>
#include <optional>

// An icon made the first time it is drawn, measured or changed, not before. A
// style's icons are pictures, and reading the first picture makes Qt load every
// image format plugin it has: an icon that is seldom shown should not hold up
// the window's first frame with that.
class LazyIconEngine : public QIconEngine
{
public:
    using Maker = std::function<QIcon()>;

    explicit LazyIconEngine(Maker make);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    // Not null without making it: asking whether there is an icon is no reason
    // to read it.
    bool isNull() override { return false; }
    [[nodiscard]] QString key() const override;
    [[nodiscard]] QIconEngine *clone() const override;

    // Whether the icon has been made yet.
    [[nodiscard]] bool isMade() const { return m_icon.has_value(); }

private:
    QIcon &icon();

    Maker m_make;
    std::optional<QIcon> m_icon;
};
