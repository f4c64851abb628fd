// SPDX-License-Identifier: MIT
#include "lazyicon.h"

#include <QIcon>

#include <utility>

using namespace Qt::Literals::StringLiterals;

LazyIconEngine::LazyIconEngine(Maker make) : m_make(std::move(make)) {}

// Makes the icon on the first call and keeps it, so the maker runs at most once per engine; every
// other method reaches the icon through here, so drawing, measuring, adding to or naming the icon
// all make it.
QIcon &LazyIconEngine::icon()
{
    if (!m_icon)
        m_icon = m_make();
    return *m_icon;
}

void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // Asks for a pixmap at scale 1, so the size is taken as device pixels.
    return icon().pixmap(size, 1, mode, state);
}

// The size is in device pixels, as the made icon's engine gets it from QIcon.
QPixmap LazyIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // For example, a 64×64 request at scale 2 asks the icon for 32×32 at scale 2, which comes back
    // 64×64 device pixels.
    return icon().pixmap(size / scale, scale, mode, state);
}

void LazyIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    icon().addPixmap(pixmap, mode, state);
}

void LazyIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    icon().addFile(fileName, size, mode, state);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

QString LazyIconEngine::iconName() { return icon().name(); }

QString LazyIconEngine::key() const { return u"LazyIconEngine"_s; }

// The copy takes the maker and, if the icon is already made, that icon too. An unmade copy runs
// the maker itself when first used.
QIconEngine *LazyIconEngine::clone() const { return new LazyIconEngine(*this); }
