#include "QtVela_SmartLabel.h"

#include <cmath>
#include <map>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTextOption>

namespace QtVela {

namespace {

/*! Colours and icon of one kind. */
struct KindLook {
	const char *	lightAccent;
	const char *	lightBackground;
	const char *	darkAccent;
	const char *	darkBackground;
	const char *	iconPath;
};

const KindLook KIND_LOOKS[SmartLabel::NUM_SM] = {
	{ "#5580a0", "#e8eef4", "#8ab4cc", "#2a3540", ":/gfx/smartlabel_info.svg" },
	{ "#c89620", "#faf3e0", "#d4a84a", "#3a3020", ":/gfx/smartlabel_warning.svg" },
	{ "#c04040", "#f8e8e8", "#d07070", "#3a2020", ":/gfx/smartlabel_critical.svg" },
	{ "#2da060", "#e4f5ec", "#60c090", "#203a28", ":/gfx/smartlabel_success.svg" }
};

// text area: 26 right of and 4 below the label's corner, 30 narrower than the label
const int TEXT_LEFT = 26;
const int TEXT_TOP = 4;
const int TEXT_INSET = 30;

bool g_smartLabelsVisible = false;
bool g_darkMode = false;

/*! Rendered icons by kind, colour mode and pixel ratio; released at program exit. */
std::map<quint64, QPixmap> & iconCache() {
	static std::map<quint64, QPixmap> cache;
	return cache;
}

/*! Kind in bits 0-7, dark mode in bit 8, pixel ratio x 100 from bit 16 on: unique per
	combination.
*/
quint64 iconKey(int mode, bool dark, qreal devicePixelRatio) {
	const quint64 ratio = static_cast<quint64>(std::llround(devicePixelRatio * 100));
	return (ratio << 16) | (dark ? 0x100u : 0u) | static_cast<quint64>(mode & 0xff);
}

/*! Lays the text out in lines of the given width, stacked from 0; the height of all lines. */
qreal layoutText(QTextLayout & layout, int lineWidth) {
	QTextOption option(Qt::AlignLeft | Qt::AlignTop);
	option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
	layout.setTextOption(option);
	qreal height = 0;
	layout.beginLayout();
	for (;;) {
		QTextLine line = layout.createLine();
		if (!line.isValid())
			break;
		line.setLineWidth(lineWidth);
		line.setPosition(QPointF(0, height));
		height += line.height();
	}
	layout.endLayout();
	return height;
}

} // namespace


SmartLabel::SmartLabel(QWidget * parent) :
	QLabel(parent)
{
	init();
}


SmartLabel::SmartLabel(const QString & text, QWidget * parent) :
	QLabel(parent)
{
	init();
	m_text = text;
	QLabel::setText(text);
}


void SmartLabel::init() {
	setTextFormat(Qt::PlainText);
	setMargin(0);
	setWordWrap(false);
	setAttribute(Qt::WA_TranslucentBackground, false);
	QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
	policy.setHeightForWidth(true);
	setSizePolicy(policy);
}


void SmartLabel::setText(const QString & text) {
	if (text == m_text)
		return;
	m_text = text;
	QLabel::setText(text);
	updateGeometry();
	update();
}


void SmartLabel::clear() {
	m_text.clear();
	QLabel::clear();
	updateGeometry();
	update();
}


void SmartLabel::setMode(Mode mode) {
	// the colour table has a row per kind only: NUM_SM and other values keep the kind
	if (mode < SM_Info || mode >= NUM_SM)
		return;
	if (mode == m_mode)
		return;
	m_mode = mode;
	update();
}


bool SmartLabel::isCollapsed() const {
	return !g_smartLabelsVisible && m_mode == SM_Info;
}


void SmartLabel::setSmartLabelsVisible(bool visible) {
	g_smartLabelsVisible = visible;
}


bool SmartLabel::smartLabelsVisible() {
	return g_smartLabelsVisible;
}


void SmartLabel::setDarkMode(bool dark) {
	g_darkMode = dark;
}


bool SmartLabel::darkMode() {
	return g_darkMode;
}


int SmartLabel::cachedIconCount() {
	return static_cast<int>(iconCache().size());
}


QPixmap SmartLabel::icon(Mode mode, bool dark, qreal devicePixelRatio) {
	if (mode < SM_Info || mode >= NUM_SM)
		return QPixmap();
	const quint64 key = iconKey(mode, dark, devicePixelRatio);
	auto it = iconCache().find(key);
	if (it != iconCache().end())
		return it->second;

	const KindLook & look = KIND_LOOKS[mode];
	const int side = static_cast<int>(std::lround(16 * devicePixelRatio));
	QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	{
		QPainter p(&image);
		p.setRenderHint(QPainter::Antialiasing);
		// an SVG that cannot be loaded leaves the icon transparent
		QSvgRenderer renderer(QString::fromLatin1(look.iconPath));
		if (renderer.isValid())
			renderer.render(&p, QRectF(0, 0, side, side));
		if (dark) {
			// keeps the icon's coverage and gives it the accent colour
			p.setCompositionMode(QPainter::CompositionMode_SourceIn);
			p.fillRect(image.rect(), QColor(QString::fromLatin1(look.darkAccent)));
		}
	}
	QPixmap pixmap = QPixmap::fromImage(image);
	pixmap.setDevicePixelRatio(devicePixelRatio);
	iconCache().emplace(key, pixmap);
	return pixmap;
}


int SmartLabel::textHeightForWidth(int width) const {
	if (width - TEXT_INSET <= 0 || m_text.isEmpty())
		return 0;
	QTextLayout layout(m_text, font());
	return static_cast<int>(std::ceil(layoutText(layout, width - TEXT_INSET)));
}


int SmartLabel::heightForWidth(int width) const {
	if (isCollapsed() || m_text.isEmpty())
		return 0;
	const int h = textHeightForWidth(width);
	return h < 16 ? 24 : h + 8;
}


bool SmartLabel::hasHeightForWidth() const {
	return true;
}


QSize SmartLabel::sizeHint() const {
	if (isCollapsed())
		return QSize(0, 0);
	const int width = 40 * fontMetrics().averageCharWidth() + TEXT_INSET;
	return QSize(width, heightForWidth(width));
}


QSize SmartLabel::minimumSizeHint() const {
	if (isCollapsed())
		return QSize(0, 0);
	return QSize(10 * fontMetrics().averageCharWidth() + TEXT_INSET, 24);
}


void SmartLabel::showEvent(QShowEvent * event) {
	if (!m_shownOnce) {
		// a text given to the base label (by a form, say) before the first show
		if (m_text.isEmpty() && !QLabel::text().isEmpty())
			m_text = QLabel::text();
		m_shownOnce = true;
	}
	setMaximumHeight(isCollapsed() ? 0 : QWIDGETSIZE_MAX);
	QLabel::showEvent(event);
}


void SmartLabel::paintEvent(QPaintEvent * /*event*/) {
	if (isCollapsed() || m_text.isEmpty())
		return;
	const KindLook & look = KIND_LOOKS[m_mode];
	const QColor accent(QString::fromLatin1(g_darkMode ? look.darkAccent : look.lightAccent));
	const QColor background(QString::fromLatin1(g_darkMode ? look.darkBackground : look.lightBackground));

	QPainter p(this);
	p.setRenderHint(QPainter::Antialiasing);
	p.setRenderHint(QPainter::TextAntialiasing);
	p.setPen(Qt::NoPen);
	p.setBrush(background);
	p.drawRoundedRect(QRectF(0, 0, width(), height()), 4, 4, Qt::AbsoluteSize);

	p.drawPixmap(QRect(4, 4, 16, 16), icon(m_mode, g_darkMode, devicePixelRatioF()));

	if (width() - TEXT_INSET <= 0)
		return;
	QTextLayout layout(m_text, font());
	layoutText(layout, width() - TEXT_INSET);
	p.setPen(accent);
	layout.draw(&p, QPointF(TEXT_LEFT, TEXT_TOP));
}

} // namespace QtVela
