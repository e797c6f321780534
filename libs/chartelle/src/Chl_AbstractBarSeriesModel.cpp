/*
 * Keeps the formatting of a bar chart and the look of each value in one record,
 * m_barChartInformation, and moves it between role-based access, per-value setters and XML. The
 * setters store first and emit afterwards, so a receiver of the signal reads the new state. The
 * per-value accessors check their index through validSymbolIndex() and do not add looks; here the
 * list is filled by the whole-record setter or the XML reader. Palettes travel as base64 text,
 * whose bytes readablePaletteBytes() walks before Qt deserialises them.
 */
#include "Chl_AbstractBarSeriesModel.h"

#include <QBrush>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <tinyxml.h>

#include <KOR_StringUtils.h>

#include "Chl_ModelHelpers.h"

namespace CHL {

namespace {

/*! The stream version of a palette's bytes in "Palette". */
const int PALETTE_STREAM_VERSION = 12;

/*! The palette as base64 text of its stream bytes. */
std::string paletteText(const QPalette & palette) {
	QByteArray bytes;
	QDataStream out(&bytes, QIODevice::WriteOnly);
	// The version must be set before the palette is streamed, as it decides the byte layout.
	// readablePaletteBytes() counts bytes by this same layout, so a new version number needs a new
	// walk there too.
	out.setVersion(PALETTE_STREAM_VERSION);
	out << palette;
	return bytes.toBase64().toStdString();
}

/*! True when 'bytes' can be read as a palette of that stream version without harm: every
	brush is complete, none is a texture, and no gradient counts more colour stops than the
	bytes left hold (the stream reserves room for as many stops as the count says before it
	reads them). The layout is that of QPalette and QBrush at stream version 12.
*/
bool readablePaletteBytes(const QByteArray & bytes) {
	QDataStream in(bytes);
	in.setVersion(PALETTE_STREAM_VERSION);
	// A stream that ends early skips fewer bytes than asked for, so comparing the count catches
	// truncated data.
	auto skip = [&in](int n) { return in.skipRawData(n) == n; };
	const int COLOR_BYTES = 11;			// QColor::Spec, alpha, red, green, blue, padding
	const int STOP_BYTES = 8 + COLOR_BYTES;	// position and colour
	const int TRANSFORM_BYTES = 9 * 8;
	// Three colour groups with 20 roles each give 60 brushes. The bound is ToolTipText rather than
	// the enum's role count because roles added to Qt later are not part of this stream version.
	const int brushes = QPalette::NColorGroups * (QPalette::ToolTipText + 1);
	for (int i = 0; i < brushes; ++i) {
		quint8 style = 0;
		in >> style;
		// A plain brush takes 1 + 11 + 72 = 84 bytes, so a palette without gradients has 60 * 84 =
		// 5040. A texture brush would carry an image of variable length, which this walk cannot
		// step over.
		if (in.status() != QDataStream::Ok || !skip(COLOR_BYTES) || style == Qt::TexturePattern)
			return false;
		if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern || style == Qt::ConicalGradientPattern) {
			qint32 type = 0;
			quint32 stops = 0;
			in >> type;
			if (!skip(3 * 4))	// spread, coordinate mode, interpolation mode
				return false;
			in >> stops;
			// The count is compared with the room left before it is multiplied, which also keeps
			// the cast and the product within int. With 100 bytes left, 100 / 19 allows 5 stops; a
			// count of 6 is refused.
			if (in.status() != QDataStream::Ok || stops > in.device()->bytesAvailable() / STOP_BYTES
				|| !skip(static_cast<int>(stops) * STOP_BYTES))
			{
				return false;
			}
			// the points of the gradient: start and end, centre, focal point and radius, or centre and angle
			if (!skip(type == QGradient::LinearGradient ? 32 : type == QGradient::RadialGradient ? 40 : 24))
				return false;
		}
		// The 3 x 3 matrix of doubles follows each brush, whatever its style.
		if (!skip(TRANSFORM_BYTES))
			return false;
	}
	return true;
}

/*! Reads a palette from the text that paletteText() writes; a text that holds none leaves
	'palette' unchanged.
*/
void paletteFromText(const std::string & text, QPalette & palette) {
	// Aborting on errors makes a stray character fail the whole text; the default option would
	// skip it and decode shifted bytes. Empty text decodes without error, but then fails at the
	// first brush of the walk.
	const QByteArray::FromBase64Result bytes =
		QByteArray::fromBase64Encoding(QByteArray::fromStdString(text), QByteArray::AbortOnBase64DecodingErrors);
	if (!bytes || !readablePaletteBytes(bytes.decoded))
		return;
	// The walk used up its own stream, so reading starts again at the first byte. The target is a
	// local palette, and the caller's one is assigned only after a complete read.
	QDataStream in(bytes.decoded);
	in.setVersion(PALETTE_STREAM_VERSION);
	QPalette p;
	in >> p;
	if (in.status() == QDataStream::Ok)
		palette = p;
}

} // namespace


AbstractBarSeriesModel::AbstractBarSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent)
{
}


AbstractBarSeriesModel::~AbstractBarSeriesModel() = default;


int AbstractBarSeriesModel::chartType() const {
	return BarChart;
}


// *** Series properties ***

QVariant AbstractBarSeriesModel::seriesData(int seriesIndex, int role) const {
	// Reading accepts each index below seriesCount(), whereas setSeriesData() accepts 0 alone.
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	const BarChartInformation & b = m_barChartInformation;
	switch (role) {
		case BarSeriesTitle :
		case BarSeriesTitleText :	return b.m_title;
		case BarLayoutPolicy :		return b.m_layoutPolicy;
		case BarLayoutHint :		return b.m_layoutHint;
		case BarSpacing :			return b.m_spacing;
		case BarMargin :			return b.m_margin;
		case BarBaseline :			return b.m_baseLine;
		case BarChartStyle :		return b.m_barChartStyle;
		case BarOrientation :		return b.m_orientation;
		default :					return QVariant();	// the sample count is the content model's
	}
}


bool AbstractBarSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	if (seriesIndex != 0)
		return false;
	BarChartInformation & b = m_barChartInformation;
	// The two flags are separate because an accepted value need not be a change: setting a spacing
	// of 10 to 10 returns true without a signal, setting it to 12 also emits the signal, and text
	// that is no number returns false.
	bool ok = true;
	bool changed = false;
	switch (role) {
		case BarSeriesTitle :
			// announced also when unchanged
			b.m_title = value.toString();
			changed = true;
			break;
		// The enum-like roles use toInt() without a conversion check, so a value that does not
		// convert counts as 0 instead of being refused. The range is not checked either.
		case BarLayoutPolicy :	changed = storeIfChanged(b.m_layoutPolicy, value.toInt()); break;
		case BarLayoutHint :	ok = storeDouble(value, b.m_layoutHint, changed); break;
		case BarSpacing :		ok = storeInt(value, b.m_spacing, changed); break;
		case BarMargin :		ok = storeInt(value, b.m_margin, changed); break;
		case BarBaseline :		ok = storeDouble(value, b.m_baseLine, changed); break;
		case BarChartStyle :	changed = storeIfChanged(b.m_barChartStyle, value.toInt()); break;
		case BarOrientation :	changed = storeIfChanged(b.m_orientation, value.toInt()); break;
		default :				ok = false; break;	// read-only and unknown roles
	}
	if (!ok)
		return false;
	if (changed)
		Q_EMIT seriesViewChanged(0, 0, role);
	return true;
}


void AbstractBarSeriesModel::setSeriesData(const BarChartInformation & info) {
	// Replaces the list of looks as well, so indices used with the per-value accessors must fit
	// the new list afterwards.
	m_barChartInformation = info;
	Q_EMIT seriesChanged(0, 0);
}


// *** Looks of the values ***

bool AbstractBarSeriesModel::validSymbolIndex(unsigned int index) const {
	// A negative int passed as index turns into a huge unsigned number and fails this comparison.
	// Where Qt's asserts are compiled out, the returned false still stops the caller: setters do
	// nothing and getters return a default.
	const bool valid = index < static_cast<unsigned int>(m_barChartInformation.m_barSymbolInformations.size());
	Q_ASSERT_X(valid, "AbstractBarSeriesModel", "index < m_barChartInformation.m_barSymbolInformations.size()");
	return valid;
}


void AbstractBarSeriesModel::setValueColor(unsigned int index, const QColor & color) {
	if (!validSymbolIndex(index))
		return;
	m_barChartInformation.m_barSymbolInformations[static_cast<int>(index)].m_palette.setBrush(QPalette::Window, QBrush(color));
	Q_EMIT seriesViewChanged(0, 0, BarSymbols);
}


QColor AbstractBarSeriesModel::valueColor(unsigned int index) const {
	if (!validSymbolIndex(index))
		return QColor();
	// Without a colour group the palette answers for its current group. After setValueColor() that
	// makes no difference, but a palette with different groups may hold other colours elsewhere.
	return m_barChartInformation.m_barSymbolInformations[static_cast<int>(index)].m_palette.brush(QPalette::Window).color();
}


void AbstractBarSeriesModel::setValuePalette(unsigned int index, const QPalette & palette) {
	if (!validSymbolIndex(index))
		return;
	m_barChartInformation.m_barSymbolInformations[static_cast<int>(index)].m_palette = palette;
	Q_EMIT seriesViewChanged(0, 0, BarSymbols);
}


QPalette AbstractBarSeriesModel::valuePalette(unsigned int index) const {
	if (!validSymbolIndex(index))
		return QPalette();
	return m_barChartInformation.m_barSymbolInformations[static_cast<int>(index)].m_palette;
}


void AbstractBarSeriesModel::setValueFrameLineWidth(unsigned int index, int width) {
	if (!validSymbolIndex(index))
		return;
	m_barChartInformation.m_barSymbolInformations[static_cast<int>(index)].m_lineWidth = width;
	Q_EMIT seriesViewChanged(0, 0, BarSymbols);
}


int AbstractBarSeriesModel::frameLineWidth(unsigned int index) const {
	if (!validSymbolIndex(index))
		return 0;
	return m_barChartInformation.m_barSymbolInformations[static_cast<int>(index)].m_lineWidth;
}


void AbstractBarSeriesModel::setValueFrameStyle(unsigned int index, QwtColumnSymbol::FrameStyle style) {
	if (!validSymbolIndex(index))
		return;
	m_barChartInformation.m_barSymbolInformations[static_cast<int>(index)].m_frameStyle = style;
	Q_EMIT seriesViewChanged(0, 0, BarSymbols);
}


int AbstractBarSeriesModel::frameStyle(unsigned int index) const {
	if (!validSymbolIndex(index))
		return 0;
	return m_barChartInformation.m_barSymbolInformations[static_cast<int>(index)].m_frameStyle;
}


void AbstractBarSeriesModel::clearCachedData() {
	m_barChartInformation = BarChartInformation();
	AbstractCartesianChartModel::clearCachedData();
}


// *** XML ***

void AbstractBarSeriesModel::writeXML(TiXmlElement * element) const {
	TiXmlElement * e = new TiXmlElement("BarSeriesProperties");
	// The parent node owns the linked element from here on, so it must not be deleted separately.
	element->LinkEndChild(e);

	// A default-constructed record serves as the yardstick, so changing an initialiser in the
	// struct also changes what is left out, and files that lack the element then read back with
	// the new default.
	const BarChartInformation def;
	const BarChartInformation & b = m_barChartInformation;
	const bool all = m_writeDefaultValues;
	if (all || b.m_title != def.m_title)
		appendTextElement(e, "TitleText", toUtf8(b.m_title));
	if (all || b.m_layoutPolicy != def.m_layoutPolicy)
		appendTextElement(e, "LayoutPolicy", KOR::val2string(b.m_layoutPolicy));
	if (all || !(b.m_layoutHint == def.m_layoutHint))
		appendTextElement(e, "LayoutHint", exactNumberText(b.m_layoutHint));
	if (all || b.m_spacing != def.m_spacing)
		appendTextElement(e, "Spacing", KOR::val2string(b.m_spacing));
	if (all || b.m_margin != def.m_margin)
		appendTextElement(e, "Margin", KOR::val2string(b.m_margin));
	if (all || !(b.m_baseLine == def.m_baseLine))
		appendTextElement(e, "BaseLine", exactNumberText(b.m_baseLine));
	if (all || b.m_barChartStyle != def.m_barChartStyle)
		appendTextElement(e, "BarChartStyle", KOR::val2string(b.m_barChartStyle));
	if (all || b.m_orientation != def.m_orientation)
		appendTextElement(e, "Orientation", KOR::val2string(b.m_orientation));

	const BarSymbolInformation defSymbol;
	for (const BarSymbolInformation & s : b.m_barSymbolInformations) {
		// The section is linked even when it stays empty, because its position is the value index.
		// If only the third of three looks differs from the default, two empty sections precede it
		// and keep it at index 2.
		TiXmlElement * section = new TiXmlElement("SectionProperty");
		e->LinkEndChild(section);
		if (all || s.m_frameStyle != defSymbol.m_frameStyle)
			appendTextElement(section, "FrameStyle", KOR::val2string(s.m_frameStyle));
		if (all || s.m_lineWidth != defSymbol.m_lineWidth)
			appendTextElement(section, "LineWidth", KOR::val2string(s.m_lineWidth));
		if (all || s.m_palette != defSymbol.m_palette)
			appendTextElement(section, "Palette", paletteText(s.m_palette));
	}

	AbstractCartesianChartModel::writeXML(element);
}


void AbstractBarSeriesModel::readXML(const TiXmlElement * element) {
	// Lives until the function ends, so its destructor runs after both parts are read, and also
	// when a failed number conversion throws.
	XMLReadBracket bracket(this);
	readBarSeriesProperties(element);
	AbstractCartesianChartModel::readXML(element);
}


void AbstractBarSeriesModel::readBarSeriesProperties(const TiXmlElement * element) {
	// Without this section the whole record stays as it is, looks included. Within it, an absent
	// element leaves its field at the current value, not at the default.
	if (const TiXmlElement * e = element->FirstChildElement("BarSeriesProperties")) {
		BarChartInformation & b = m_barChartInformation;
		if (const TiXmlElement * c = e->FirstChildElement("TitleText"))
			b.m_title = fromUtf8(elementText(c));
		if (const TiXmlElement * c = e->FirstChildElement("LayoutPolicy"))
			b.m_layoutPolicy = readInt(c);
		if (const TiXmlElement * c = e->FirstChildElement("LayoutHint"))
			b.m_layoutHint = readDouble(c);
		if (const TiXmlElement * c = e->FirstChildElement("Spacing"))
			b.m_spacing = readInt(c);
		if (const TiXmlElement * c = e->FirstChildElement("Margin"))
			b.m_margin = readInt(c);
		if (const TiXmlElement * c = e->FirstChildElement("BaseLine"))
			b.m_baseLine = readDouble(c);
		if (const TiXmlElement * c = e->FirstChildElement("BarChartStyle"))
			b.m_barChartStyle = readInt(c);
		if (const TiXmlElement * c = e->FirstChildElement("Orientation"))
			b.m_orientation = readInt(c);

		// Reached only after the numbers above were read, so a conversion error there leaves the
		// old looks in place. A section without any looks empties the list.
		b.m_barSymbolInformations.clear();
		for (const TiXmlElement * section = e->FirstChildElement("SectionProperty"); section != nullptr;
			 section = section->NextSiblingElement("SectionProperty"))
		{
			// Each look starts from the defaults, which fill in for elements left out on writing.
			// An unreadable palette text keeps the default palette, and the look still takes its
			// place in the list.
			BarSymbolInformation s;
			if (const TiXmlElement * c = section->FirstChildElement("FrameStyle"))
				s.m_frameStyle = readInt(c);
			if (const TiXmlElement * c = section->FirstChildElement("LineWidth"))
				s.m_lineWidth = readInt(c);
			if (const TiXmlElement * c = section->FirstChildElement("Palette"))
				paletteFromText(elementText(c), s.m_palette);
			// Appended only when complete: a number that throws adds nothing for this section,
			// while the looks of earlier sections remain.
			b.m_barSymbolInformations.append(s);
		}
	}
}

} // namespace CHL
