/*
 * Keeps the chart-level properties of a model in one ChartInformation record and gives access to
 * it by role number, with a signal after a change. setData() and data() work on that record role
 * by role, while readXML() fills it directly and leaves the announcement to the signal pair of its
 * XMLReadBracket. writeXML() compares the record with a freshly built one and normally leaves out
 * equal values, so these come back only in a reader that still has its defaults. Series operations
 * keep their open ranges on a stack, filled by the begin calls and emptied by the end calls.
 */
#include "Chl_AbstractChartModel.h"

#include <cmath>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>

#include "Chl_ModelHelpers.h"

namespace CHL {

namespace {

/*! Keywords of the legend positions 0..4 in "Position". */
const char * const LEGEND_POSITION_KEYWORDS[] = { "Left", "Right", "Bottom", "Top", "Inside" };
// Has to equal the number of keywords above: writeXML() uses it as the upper bound of the index,
// readChartPropertiesElement() as the end of its search. The index of a keyword is the stored
// position, so reordering the keywords would make "Left" in a file read as another position than
// 0.
const int LEGEND_POSITION_COUNT = 5;

} // namespace


// The title is translated at the moment of construction and then stays as it is. After a change of
// the program's language an untouched title therefore differs from that of a new ChartInformation,
// and writeXML() writes it like a title set by the user.
AbstractChartModel::ChartInformation::ChartInformation() :
	m_titleText(AbstractChartModel::defaultTitle())
{
}


AbstractChartModel::AbstractChartModel(QObject * parent) :
	QObject(parent)
{
}


AbstractChartModel::~AbstractChartModel() = default;


QString AbstractChartModel::defaultTitle() {
	return tr("Title");
}


QVariant AbstractChartModel::data(int role) const {
	const ChartInformation & c = m_chartInformation;
	switch (role) {
		// Both roles give the stored title, so the displayed title follows TitleText without a
		// field of its own.
		case TitleText :
		case TitleDisplayText :					return c.m_titleText;
		case TitleFont :						return c.m_titleFont;
		case LegendVisible :					return c.m_legendVisible;
		case LegendPosition :					return c.m_legendPosition;
		case LegendAlignment :					return c.m_legendAlignment;
		case LegendHasFrame :					return c.m_legendHasFrame;
		case LegendIconStyle :					return c.m_legendIconStyle;
		case LegendIconWidth :					return c.m_legendIconWidth;
		case LegendBackgroundColor :			return c.m_legendBackgroundColor;
		case LegendBackgroundTransparency :		return c.m_legendBackgroundTransparency;
		case LegendOffset :						return c.m_legendOffset;
		case LegendMaxColumns :					return c.m_legendMaxColumns;
		case LegendSpacing :					return c.m_legendSpacing;
		case LegendFont :						return c.m_legendFont;
		case CurveTrackerVisible :				return c.m_curveTrackerVisible;
		// Given out as the character code, 102 for 'f'. setData() takes such an int back, since
		// QVariant::toChar() converts integers too.
		case CurveTrackerNumberFormat :			return static_cast<int>(c.m_curveTrackerNumberFormat);
		case CurveTrackerPrecision :			return c.m_curveTrackerPrecision;
		case AxisY2TitleInverted :				return c.m_axisY2TitleInverted;
		case AxisScalesInside :					return c.m_axisScalesInside;
		case ConstructionLinesVisible :			return c.m_constructionLinesVisible;
		case ConstructionLinesPen :				return c.m_constructionLinesPen;
		case ReservedFlag :						return c.m_reservedFlag;
		case ShowCurrentTimePosition :			return c.m_showCurrentTimePosition;
		case CurrentTimePosition :				return c.m_currentTimePosition;
		default :								return QVariant();
	}
}


// 'ok' tells whether the value was acceptable, 'changed' whether it differed from the stored one;
// the converting helpers return the first and set the second. On a new model, LegendSpacing 8
// gives true without a signal, whereas 12 is stored and emits chartChanged(LegendSpacing). The
// text and bool roles take whatever QVariant makes of the value and so are never refused here.
bool AbstractChartModel::setData(const QVariant & value, int role) {
	ChartInformation & c = m_chartInformation;
	bool ok = true;
	bool changed = false;
	switch (role) {
		case TitleText :					changed = storeIfChanged(c.m_titleText, value.toString()); break;
		case TitleFont :					ok = storeConverted(value, c.m_titleFont, changed); break;
		case TitleDisplayText :				ok = false; break;	// read-only
		case LegendVisible :				changed = storeIfChanged(c.m_legendVisible, value.toBool()); break;
		case LegendPosition :				ok = storeInt(value, c.m_legendPosition, changed); break;
		case LegendAlignment :				ok = storeInt(value, c.m_legendAlignment, changed); break;
		case LegendHasFrame :				changed = storeIfChanged(c.m_legendHasFrame, value.toBool()); break;
		case LegendIconStyle :				ok = storeInt(value, c.m_legendIconStyle, changed); break;
		case LegendIconWidth :				ok = storeInt(value, c.m_legendIconWidth, changed); break;
		case LegendBackgroundColor :		ok = storeConverted(value, c.m_legendBackgroundColor, changed); break;
		case LegendBackgroundTransparency :	ok = storeDouble(value, c.m_legendBackgroundTransparency, changed); break;
		case LegendOffset :					ok = storeConverted(value, c.m_legendOffset, changed); break;
		case LegendMaxColumns :				ok = storeInt(value, c.m_legendMaxColumns, changed); break;
		case LegendSpacing :				ok = storeInt(value, c.m_legendSpacing, changed); break;
		case LegendFont :					ok = storeConverted(value, c.m_legendFont, changed); break;
		case CurveTrackerVisible :			changed = storeIfChanged(c.m_curveTrackerVisible, value.toBool()); break;
		case CurveTrackerNumberFormat : {
			const QChar ch = value.toChar();
			const char format = static_cast<char>(ch.unicode());
			// The cast to char keeps only the low byte, so the full code has to be checked as
			// well: U+0165 has the low byte 0x65 and would otherwise pass as 'e'.
			ok = ch.unicode() <= 255 && (format == 'e' || format == 'f' || format == 'g');
			if (ok)
				changed = storeIfChanged(c.m_curveTrackerNumberFormat, format);
		} break;
		case CurveTrackerPrecision :		ok = storeInt(value, c.m_curveTrackerPrecision, changed); break;
		case AxisY2TitleInverted :			changed = storeIfChanged(c.m_axisY2TitleInverted, value.toBool()); break;
		case AxisScalesInside :				changed = storeIfChanged(c.m_axisScalesInside, value.toBool()); break;
		case ConstructionLinesVisible :		changed = storeIfChanged(c.m_constructionLinesVisible, value.toBool()); break;
		case ConstructionLinesPen :			ok = storeConverted(value, c.m_constructionLinesPen, changed); break;
		case ReservedFlag :					changed = storeIfChanged(c.m_reservedFlag, value.toBool()); break;
		case ShowCurrentTimePosition :		changed = storeIfChanged(c.m_showCurrentTimePosition, value.toBool()); break;
		// what toDouble() makes of it, 0 for a text that is no number
		case CurrentTimePosition :			changed = storeIfChanged(c.m_currentTimePosition, value.toDouble()); break;
		// an unknown role is no property: nothing stored, nothing announced
		default :							ok = false; break;
	}
	if (!ok)
		return false;
	// Emitted only after the value is stored, so a slot that calls data() with this role gets the
	// new value.
	if (changed)
		Q_EMIT chartChanged(role);
	return true;
}


const RESFILE::ConstructionLines2D * AbstractChartModel::constructionLines() const {
	return nullptr;
}


// Reset and model-change calls keep no state and no count: every call emits its signal at once, so
// the caller has to pair them. Pairs nested by hand emit repeatedly, which is why XMLReadBracket
// counts its depth itself.
void AbstractChartModel::beginResetModel() {
	Q_EMIT modelAboutToBeReset();
}


void AbstractChartModel::endResetModel() {
	Q_EMIT modelReset();
}


void AbstractChartModel::beginInsertSeries(int first, int last) {
	Q_ASSERT(first >= 0 && first <= last);
	// The range is stored before the signal goes out. A slot may thus open and close a series
	// operation of its own, which lies above this one on the stack and is gone again when the slot
	// returns.
	m_changes.append(Change(first, last));
	Q_EMIT seriesAboutToBeInserted(first, last);
}


void AbstractChartModel::endInsertSeries() {
	// Precondition: an operation is open. Q_ASSERT checks this in debug builds only, and
	// takeLast() must not be called on an empty list.
	Q_ASSERT(!m_changes.isEmpty());
	// Taken off before the signal, so that slots already find this operation closed. The copy is
	// needed because the entry no longer exists when its range is emitted.
	const Change c = m_changes.takeLast();
	Q_EMIT seriesInserted(c.first, c.last);
}


void AbstractChartModel::beginRemoveSeries(int first, int last) {
	Q_ASSERT(first >= 0 && first <= last);
	m_changes.append(Change(first, last));
	Q_EMIT seriesAboutToBeRemoved(first, last);
}


void AbstractChartModel::endRemoveSeries() {
	Q_ASSERT(!m_changes.isEmpty());
	const Change c = m_changes.takeLast();
	Q_EMIT seriesRemoved(c.first, c.last);
}


void AbstractChartModel::beginChangeSeries(int first, int last) {
	Q_ASSERT(first >= 0 && first <= last);
	m_changes.append(Change(first, last));
	Q_EMIT seriesAboutToBeChanged(first, last);
}


// The stack records ranges but not the kind of operation, so nested operations have to be closed
// in reverse order. After beginInsertSeries(2, 3) and beginChangeSeries(0, 0), this call emits
// seriesChanged(0, 0) and the following endInsertSeries() emits seriesInserted(2, 3); in the other
// order the two ranges would be swapped.
void AbstractChartModel::endChangeSeries() {
	Q_ASSERT(!m_changes.isEmpty());
	const Change c = m_changes.takeLast();
	Q_EMIT seriesChanged(c.first, c.last);
}


void AbstractChartModel::beginChangeModel() {
	Q_EMIT modelAboutToBeChanged();
}


void AbstractChartModel::endChangeModel() {
	Q_EMIT modelChanged();
}


// The XML read depth and m_writeDefaultValues are left alone, so a call inside an open
// XMLReadBracket does not disturb its signal pair. Observers learn nothing of the new values
// unless the caller brackets the call, for instance with beginResetModel() and endResetModel().
void AbstractChartModel::clearCachedData() {
	m_chartInformation = ChartInformation();
	if (!m_changes.isEmpty()) {
		KOR::KOR_Message("Unbalanced changes record.", KOR::MSG_WARNING, "[AbstractChartModel::clearCachedData]", 2);
		// The end call of a dropped operation must not follow any more, as it would find the stack
		// empty or take the range of another operation.
		m_changes.clear();
	}
}


AbstractChartModel::XMLReadBracket::XMLReadBracket(AbstractChartModel * model) :
	m_model(model)
{
	// The depth is raised before the signal, so a bracket opened from a slot counts as nested and
	// stays silent. In a subclass's readXML() the depth goes from 0 to 1 with the signal, and the
	// bracket in the base class's readXML() raises it further without one.
	if (m_model->m_xmlReadDepth++ == 0)
		m_model->beginChangeModel();
}


AbstractChartModel::XMLReadBracket::~XMLReadBracket() {
	// Runs on a normal return, an early return and while an exception passes through, which keeps
	// the two signals paired. Destructors are noexcept by default, so an exception that left a
	// slot of modelChanged() would end the program.
	if (--m_model->m_xmlReadDepth == 0)
		m_model->endChangeModel();
}


void AbstractChartModel::writeXML(TiXmlElement * element) const {
	TiXmlElement * e = new TiXmlElement("ChartProperties");
	// The element belongs to the tree from here on. Linking it before it is filled means that an
	// exception further down leaves nothing to delete by hand.
	element->LinkEndChild(e);

	// Source of the defaults for the comparisons below, so a default changed in ChartInformation
	// is followed here without further edits. Files written earlier lack the values that had the
	// old default and would then be read with the new one.
	const ChartInformation def;
	const ChartInformation & c = m_chartInformation;
	const bool all = m_writeDefaultValues;
	// A default-constructed QFont is the application's font, so a font left out of the file
	// follows the font of the program that reads it.
	const QFont defaultFont;
	const QPen defaultPen;

	if (all || c.m_titleText != def.m_titleText)
		appendTextElement(e, "TitleText", toUtf8(c.m_titleText));
	if (all || c.m_titleFont != defaultFont)
		appendTextElement(e, "TitleFont", fontText(c.m_titleFont));
	if (all || c.m_axisY2TitleInverted != def.m_axisY2TitleInverted)
		appendTextElement(e, "AxisY2TitleInverted", switchText(c.m_axisY2TitleInverted));
	if (all || c.m_axisScalesInside != def.m_axisScalesInside)
		appendTextElement(e, "AxisScalesInside", switchText(c.m_axisScalesInside));

	// Linked even when it stays empty: readChartPropertiesElement() reads the construction lines
	// only when it meets a "Legend" element, and without one their settings would be lost.
	TiXmlElement * legend = new TiXmlElement("Legend");
	e->LinkEndChild(legend);
	if (all || c.m_legendVisible != def.m_legendVisible)
		legend->SetAttribute("visible", switchText(c.m_legendVisible));
	if (all || c.m_legendHasFrame != def.m_legendHasFrame)
		legend->SetAttribute("hasFrame", switchText(c.m_legendHasFrame));
	// setData() stores any int as the position, so the index is checked before the keyword is
	// looked up. A position such as 7 has no keyword and is left out, even when all values are to
	// be written.
	if ((all || c.m_legendPosition != def.m_legendPosition)
		&& c.m_legendPosition >= 0 && c.m_legendPosition < LEGEND_POSITION_COUNT)
	{
		appendTextElement(legend, "Position", LEGEND_POSITION_KEYWORDS[c.m_legendPosition]);
	}
	if (all || c.m_legendAlignment != def.m_legendAlignment)
		appendTextElement(legend, "Alignment", KOR::val2string(c.m_legendAlignment));
	if (all || c.m_legendOffset.width() != def.m_legendOffset.width())
		appendTextElement(legend, "OffsetX", KOR::val2string(c.m_legendOffset.width()));
	if (all || c.m_legendOffset.height() != def.m_legendOffset.height())
		appendTextElement(legend, "OffsetY", KOR::val2string(c.m_legendOffset.height()));
	if (all || !(c.m_legendBackgroundTransparency == def.m_legendBackgroundTransparency))
		appendTextElement(legend, "BackgroundTransparency", KOR::val2string(c.m_legendBackgroundTransparency));
	if (all || c.m_legendBackgroundColor != def.m_legendBackgroundColor)
		appendTextElement(legend, "BackgroundColor", colorText(c.m_legendBackgroundColor));
	if (all || c.m_legendIconStyle != def.m_legendIconStyle)
		appendTextElement(legend, "IconStyle", KOR::val2string(c.m_legendIconStyle));
	if (all || c.m_legendIconWidth != def.m_legendIconWidth)
		appendTextElement(legend, "IconWidth", KOR::val2string(c.m_legendIconWidth));
	if (all || c.m_legendMaxColumns != def.m_legendMaxColumns)
		appendTextElement(legend, "MaxColumns", KOR::val2string(c.m_legendMaxColumns));
	if (all || c.m_legendSpacing != def.m_legendSpacing)
		appendTextElement(legend, "Spacing", KOR::val2string(c.m_legendSpacing));
	if (all || c.m_legendFont != defaultFont)
		appendTextElement(legend, "Font", fontText(c.m_legendFont));

	if (all || c.m_constructionLinesVisible != def.m_constructionLinesVisible)
		appendTextElement(e, "ConstructionLinesVisible", switchText(c.m_constructionLinesVisible));
	// The pen is split into width, style and colour, each compared and written by itself; its
	// other attributes, such as cap and join style, do not go into the file.
	const QPen & pen = c.m_constructionLinesPen;
	if (all || pen.width() != defaultPen.width())
		appendTextElement(e, "ConstructionLinesPenWidth", KOR::val2string(pen.width()));
	if (all || pen.style() != defaultPen.style())
		appendTextElement(e, "ConstructionLinesPenStyle", KOR::val2string(static_cast<int>(pen.style())));
	if (all || pen.color() != defaultPen.color())
		appendTextElement(e, "ConstructionLinesPenColor", colorText(pen.color()));
	if (all || c.m_showCurrentTimePosition != def.m_showCurrentTimePosition)
		appendTextElement(e, "ShowCurrentTimePosition", switchText(c.m_showCurrentTimePosition));
}


void AbstractChartModel::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[AbstractChartModel::readXML]";
	// Opened before the search for the section, so that the signal pair is also emitted when
	// "ChartProperties" is missing and the method returns early.
	XMLReadBracket bracket(this);
	const TiXmlElement * chartProperties = element->FirstChildElement("ChartProperties");
	if (chartProperties == nullptr)
		return;
	try {
		for (const TiXmlElement * child = chartProperties->FirstChildElement(); child != nullptr;
			 child = child->NextSiblingElement())
		{
			readChartPropertiesElement(chartProperties, child);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading chart settings.", FUNC_ID);
	}
}


// Stores straight into the record without chartChanged(); observers have to read the properties
// again on modelChanged(). An element with an unknown name is skipped silently, and of repeated
// elements handled by the name chain the last one wins.
void AbstractChartModel::readChartPropertiesElement(const TiXmlElement * chartProperties, const TiXmlElement * child) {
	const char * const FUNC_ID = "[AbstractChartModel::readXML]";
	ChartInformation & c = m_chartInformation;
	const std::string name = child->ValueStr();
	if (name == "TitleText")
		c.m_titleText = fromUtf8(elementText(child));
	else if (name == "TitleFont")
		fontFromText(elementText(child), c.m_titleFont);
	else if (name == "AxisY2TitleInverted")
		c.m_axisY2TitleInverted = readSwitch(child);
	else if (name == "AxisScalesInside")
		c.m_axisScalesInside = readSwitch(child);
	else if (name == "ShowCurrentTimePosition")
		c.m_showCurrentTimePosition = readSwitch(child);
	else if (name == "Legend") {
		if (const TiXmlAttribute * a = KOR::attributeByName(child, "visible"))
			c.m_legendVisible = KOR::string2val<bool>(a->ValueStr());
		if (const TiXmlAttribute * a = KOR::attributeByName(child, "hasFrame"))
			c.m_legendHasFrame = KOR::string2val<bool>(a->ValueStr());

		if (const TiXmlElement * e = child->FirstChildElement("Position")) {
			const std::string keyword = elementText(e);
			int position = -1;
			for (int i = 0; i < LEGEND_POSITION_COUNT; ++i)
				if (keyword == LEGEND_POSITION_KEYWORDS[i])
					position = i;
			// An unknown keyword, also one in different case such as "left", does not stop the
			// reading: it gives a warning and position 2, "Bottom".
			if (position < 0) {
				KOR::KOR_Message(tr("Unknown keyword for legend position in 'Position' tag: %1. Bottom position will be "
									"used instead.").arg(QString::fromStdString(keyword)).toStdString(),
								 KOR::MSG_WARNING, FUNC_ID, -1);
				position = 2;
			}
			c.m_legendPosition = position;
		}
		if (const TiXmlElement * e = child->FirstChildElement("Alignment"))
			c.m_legendAlignment = readInt(e);
		// Width and height of the offset are separate elements. If only "OffsetX" is present, the
		// height keeps its current value.
		if (const TiXmlElement * e = child->FirstChildElement("OffsetX"))
			c.m_legendOffset.setWidth(readInt(e));
		if (const TiXmlElement * e = child->FirstChildElement("OffsetY"))
			c.m_legendOffset.setHeight(readInt(e));
		if (const TiXmlElement * e = child->FirstChildElement("IconStyle"))
			c.m_legendIconStyle = readInt(e);
		if (const TiXmlElement * e = child->FirstChildElement("IconWidth"))
			c.m_legendIconWidth = readInt(e);
		if (const TiXmlElement * e = child->FirstChildElement("MaxColumns"))
			c.m_legendMaxColumns = readInt(e);
		if (const TiXmlElement * e = child->FirstChildElement("Spacing"))
			c.m_legendSpacing = readInt(e);
		if (const TiXmlElement * e = child->FirstChildElement("BackgroundTransparency"))
			c.m_legendBackgroundTransparency = readDouble(e);
		if (const TiXmlElement * e = child->FirstChildElement("BackgroundColor"))
			c.m_legendBackgroundColor = colorFromText(elementText(e));
		if (const TiXmlElement * e = child->FirstChildElement("Font"))
			fontFromText(elementText(e), c.m_legendFont);

		// the construction lines are children of "ChartProperties", read along with the legend
		if (const TiXmlElement * e = chartProperties->FirstChildElement("ConstructionLinesVisible"))
			c.m_constructionLinesVisible = readSwitch(e);
		if (const TiXmlElement * e = chartProperties->FirstChildElement("ConstructionLinesPenWidth"))
			c.m_constructionLinesPen.setWidth(readInt(e));
		if (const TiXmlElement * e = chartProperties->FirstChildElement("ConstructionLinesPenStyle"))
			c.m_constructionLinesPen.setStyle(static_cast<Qt::PenStyle>(readInt(e)));
		if (const TiXmlElement * e = chartProperties->FirstChildElement("ConstructionLinesPenColor"))
			c.m_constructionLinesPen.setColor(colorFromText(elementText(e)));
	}
}

} // namespace CHL
