/*
 * Keeps the formatting of three chart axes and a list of markers, and offers both through
 * role-based getters and setters that announce changes by signal. A setter checks the index,
 * stores the value and then emits; a refused value returns false without a signal. The major and
 * minor grid pens in use are those of the x record, so the grid-pen roles and the XML code go
 * there whatever axis they are given. Writing leaves out values equal to a default record unless
 * all values are asked for, and reading changes the live records element by element, so a failed
 * read leaves what was already taken.
 */
#include "Chl_AbstractCartesianChartModel.h"

#include <cmath>
#include <cstdio>

#include <QTimeZone>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>

#include "Chl_ModelHelpers.h"

namespace CHL {

namespace {

/*! Label alignments (horizontal, vertical) of the axes after a reset. */
const int RESET_LABEL_H_ALIGNMENT[3] = { 2, 0, 1 };
// Both tables are indexed by AxisPosition, so the x axis gets 2 and 1 (centre, bottom) and the
// left y axis 0 and 2 (left, centre). writeAxis() compares with the same tables: changing an entry
// also changes which alignments are left out of the XML.
const int RESET_LABEL_V_ALIGNMENT[3] = { 1, 2, 2 };

/*! The general notation with 17 significant digits; NaN as the base library's NaN text. */
std::string rangeText(double value) {
	// NaN is handled first because the text printf gives for it differs between platforms.
	if (std::isnan(value))
		return KOR::val2string(value);
	// The longest result has 24 characters (sign, 17 digits, point, and an exponent such as
	// e-308), so 32 bytes hold it with its terminator.
	char buf[32];
	// 17 significant digits are enough to tell any two doubles apart: 0.1 becomes
	// 0.10000000000000001, which reads back as the same double.
	std::snprintf(buf, sizeof(buf), "%.17g", value);
	return buf;
}

/*! A grid pen width read from its element: the width itself, not negative. */
double readPenWidth(const TiXmlElement * e) {
	const double width = readDouble(e);
	// The condition is written as a negated "good" test so that NaN, for which every comparison is
	// false, is refused together with negative and infinite widths. Zero is accepted.
	if (!(width >= 0 && std::isfinite(width)))
		throw KOR::Exception(KOR::FormatString("Could not convert '%1' into value.").arg(elementText(e)),
							 "[AbstractCartesianChartModel::readXML]");
	return width;
}

/*! The reference date-time read from "DateTimeZero": milliseconds since 1970 in UTC, else a
	date-time text (Qt::TextDate), else invalid.
*/
QDateTime readDateTimeZero(const TiXmlElement * e) {
	const std::string text = elementText(e);
	if (text.empty())	// no text is no value, like an empty number
		throw KOR::Exception(KOR::FormatString("Could not convert '%1' into value.").arg(text),
							 "[AbstractCartesianChartModel::readXML]");
	try {
		// The number is tried first. For example, 978307200000 gives 2001-01-01 00:00 UTC, and 0
		// gives the start of 1970, which is a valid reference and not an unset one.
		const long long ms = KOR::string2val<long long>(text);
		return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
	}
	catch (KOR::Exception &) {
		// not a number: a date-time text, or no reference
	}
	// Reached when the text is not a number. A text without a zone is taken as local time by Qt,
	// so toUTC() below shifts it and the result then depends on the zone of the reading machine.
	const QDateTime dt = QDateTime::fromString(fromUtf8(text), Qt::TextDate);
	// Unreadable text does not throw here, unlike empty text: the invalid date-time returned makes
	// the axis reference unset.
	return dt.isValid() ? dt.toUTC() : QDateTime(QDate(), QTime(), Qt::UTC);
}

/*! True for a date-time in UTC (not in local time, whatever the local zone is). */
bool isUtc(const QDateTime & dt) {
	// The first test refuses local time even on a machine whose zone is UTC, so that the same call
	// is not accepted on one machine and refused on another.
	return dt.timeSpec() != Qt::LocalTime && dt.timeZone() == QTimeZone::utc();
}

} // namespace


// *** AxisInformation ***

AbstractCartesianChartModel::AxisInformation::AxisInformation() :
	m_gridPen(QColor(Qt::gray), 1, Qt::DashLine),
	m_minorGridPen(QColor(Qt::lightGray), 1, Qt::DotLine),
	m_dateTimeZero(QDate(), QTime(), Qt::UTC),
	m_dateTimeFormats(defaultDateTimeFormats())
{
}


QStringList AbstractCartesianChartModel::AxisInformation::defaultDateTimeFormats() {
	// The entries go by position, one per interval step, so the repeated "dd.MM.yyyy" is needed to
	// keep the later formats in their places.
	return QStringList{ "hh:mm:ss:zzz", "dd hh:mm:ss", "dd.MM. hh:mm", "hh:mm;;dd.MM.",
						"dd.MM.yyyy", "dd.MM.yyyy", "MMM yyyy", "yyyy" };
}


// *** Construction ***

AbstractCartesianChartModel::AbstractCartesianChartModel(QObject * parent) :
	AbstractChartModel(parent)
{
	// The call is qualified because virtual dispatch does not reach derived overrides during
	// construction. It gives the records their per-axis alignments and hides the right y axis,
	// which the AxisInformation defaults alone do not do.
	AbstractCartesianChartModel::clearCachedData();
}


AbstractCartesianChartModel::~AbstractCartesianChartModel() = default;


// Replaces the axis records directly, so no axisChanged() is emitted for them here. A setting
// added to AxisInformation with a default is reset without further code.
void AbstractCartesianChartModel::clearCachedData() {
	AbstractChartModel::clearCachedData();
	for (int i = 0; i < 3; ++i) {
		m_axisInformation[i] = AxisInformation();
		m_axisInformation[i].m_labelHAlignment = RESET_LABEL_H_ALIGNMENT[i];
		m_axisInformation[i].m_labelVAlignment = RESET_LABEL_V_ALIGNMENT[i];
	}
	m_axisInformation[AxisYRight].m_enabled = false;
}


// *** Axes ***

QVariant AbstractCartesianChartModel::axisData(AxisPosition axis, int role) const {
	// The enum can hold a cast value outside its names, and the position is used as an array index
	// below.
	if (axis < AxisX || axis > AxisYRight)
		return QVariant();
	const AxisInformation & a = m_axisInformation[axis];
	const AxisInformation & x = m_axisInformation[AxisX];	// holds the chart's grid pens
	switch (role) {
		case AxisEnabled :				return a.m_enabled;
		case AxisTitle : {
			// The placeholder is replaced in a copy at each call, so the title follows later unit
			// changes. With a unit named "s", the stored "Time [$unit]" is returned as "Time [s]",
			// while AxisTitleText still gives the stored form.
			QString title = a.m_titleText;
			if (title.contains(QLatin1String("$unit")))
				title.replace(QLatin1String("$unit"), QString::fromStdString(a.m_axisUnit.name()));
			return title;
		}
		case AxisTitleText :			return a.m_titleText;
		case AxisMaximum :				return a.m_maximum;
		case AxisMinimum :				return a.m_minimum;
		case AxisLogarithmic :			return a.m_logarithmic;
		case AxisProportional :			return a.m_proportional;
		case AxisAutoScale :			return a.m_autoscale;
		case AxisTitleFont :			return a.m_titleFont;
		case AxisLabelFont :			return a.m_labelFont;
		case AxisLabelHAlignment :		return a.m_labelHAlignment;
		case AxisLabelVAlignment :		return a.m_labelVAlignment;
		case AxisLabelRotation :		return a.m_labelRotation;
		case AxisMaxMinorScale :		return a.m_maxMinorScale;
		case AxisMaxMajorScale :		return a.m_maxMajorScale;
		case AxisUnitId :				return a.m_axisUnit.id();
		case AxisGridVisible :			return a.m_gridVisible;
		case AxisGridPen :				return x.m_gridPen;
		// Twice the width, matching the setter: a pen of 1.5 is reported as 3, and setting 3 gives
		// 1.5 again.
		case AxisGridPenWidth :			return 2 * x.m_gridPen.widthF();
		case AxisGridPenColor :			return x.m_gridPen.color();
		case AxisMinorGridVisible :		return a.m_minorGridVisible;
		case AxisMinorGridPen :			return x.m_minorGridPen;
		case AxisMinorGridPenWidth :	return 2 * x.m_minorGridPen.widthF();
		case AxisMinorGridPenColor :	return x.m_minorGridPen.color();
		case AxisTitleSpacing :			return a.m_titleSpacing;
		case AxisLabelSpacing :			return a.m_labelSpacing;
		case AxisDateTimeEnabled :		return a.m_dateTimeEnabled;
		case AxisDateTimeZero :
			if (a.m_dateTimeZero.isValid())
				return a.m_dateTimeZero;
			return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
		case AxisDateTimeFormats :		return a.m_dateTimeFormats;
		case AxisSyncXAxis :			return a.m_syncXAxis;
		default :						return QVariant();
	}
}


bool AbstractCartesianChartModel::setAxisData(const QVariant & value, AxisPosition axis, int role) {
	if (axis < AxisX || axis > AxisYRight)
		return false;
	AxisInformation & a = m_axisInformation[axis];
	AxisInformation & x = m_axisInformation[AxisX];	// holds the chart's grid pens
	// 'ok' tells whether the value was accepted, 'changed' whether it differed from the stored
	// one. The store helpers return the first and report the second through their last argument.
	// An accepted but equal value ends in true without a signal.
	bool ok = true;
	bool changed = false;
	switch (role) {
		case AxisEnabled :				changed = storeIfChanged(a.m_enabled, value.toBool()); break;
		case AxisTitleText :			changed = storeIfChanged(a.m_titleText, value.toString()); break;
		case AxisMaximum :				ok = storeDouble(value, a.m_maximum, changed); break;
		case AxisMinimum :				ok = storeDouble(value, a.m_minimum, changed); break;
		case AxisLogarithmic :			changed = storeIfChanged(a.m_logarithmic, value.toBool()); break;
		case AxisProportional :			changed = storeIfChanged(a.m_proportional, value.toBool()); break;
		case AxisAutoScale :			changed = storeIfChanged(a.m_autoscale, value.toBool()); break;
		case AxisTitleFont :			ok = storeConverted(value, a.m_titleFont, changed); break;
		case AxisLabelFont :			ok = storeConverted(value, a.m_labelFont, changed); break;
		case AxisLabelHAlignment :		ok = storeInt(value, a.m_labelHAlignment, changed); break;
		case AxisLabelVAlignment :		ok = storeInt(value, a.m_labelVAlignment, changed); break;
		case AxisLabelRotation :		ok = storeDouble(value, a.m_labelRotation, changed); break;
		case AxisMaxMinorScale :		ok = storeInt(value, a.m_maxMinorScale, changed); break;
		case AxisMaxMajorScale :		ok = storeInt(value, a.m_maxMajorScale, changed); break;
		case AxisGridVisible :			changed = storeIfChanged(a.m_gridVisible, value.toBool()); break;
		// The pen goes to the x record, but axisChanged() below still carries the axis the caller
		// gave. A listener showing the grid therefore has to react to the pen roles for any axis.
		case AxisGridPen :				ok = storeConverted(value, x.m_gridPen, changed); break;
		case AxisMinorGridVisible :		changed = storeIfChanged(a.m_minorGridVisible, value.toBool()); break;
		case AxisMinorGridPen :			ok = storeConverted(value, x.m_minorGridPen, changed); break;
		case AxisTitleSpacing :			ok = storeInt(value, a.m_titleSpacing, changed); break;
		case AxisLabelSpacing :			ok = storeInt(value, a.m_labelSpacing, changed); break;
		case AxisDateTimeEnabled :		changed = storeIfChanged(a.m_dateTimeEnabled, value.toBool()); break;
		case AxisSyncXAxis :			changed = storeIfChanged(a.m_syncXAxis, value.toBool()); break;

		case AxisUnitId : {
			const unsigned int id = value.toUInt(&ok);
			// An equal id is skipped, so that setting the same unit again is silent.
			// readXMLFollowingUnits() has to put the old unit back first for this reason.
			if (ok && id != a.m_axisUnit.id()) {
				a.m_axisUnit.set(id);	// an id beyond the unit table throws, nothing changed
				changed = true;
			}
		} break;

		case AxisGridPenWidth :
		case AxisMinorGridPenWidth : {
			// the role carries twice the width, so that half pixels are whole numbers
			const int doubledWidth = value.toInt(&ok);
			// Zero is allowed, negative values are refused before the pen is touched.
			ok = ok && doubledWidth >= 0;
			QPen & pen = role == AxisGridPenWidth ? x.m_gridPen : x.m_minorGridPen;
			// Compared as doubles: a pen of width 0.3, which XML can supply, gives 0.6 and equals
			// no whole number, so any accepted value counts as a change.
			if (ok && doubledWidth != 2 * pen.widthF()) {
				pen.setWidthF(doubledWidth * 0.5);
				changed = true;
			}
		} break;

		case AxisGridPenColor :
		case AxisMinorGridPenColor : {
			QPen & pen = role == AxisGridPenColor ? x.m_gridPen : x.m_minorGridPen;
			// A pen gives out its colour by value, so the helper works on a copy that is then put
			// back. The copy is put back after a refusal too, which relies on the helper leaving
			// it alone in that case.
			QColor color = pen.color();
			ok = storeConverted(value, color, changed);
			pen.setColor(color);
		} break;

		case AxisDateTimeZero : {
			// the reference is kept in UTC: a date-time of any other zone is refused
			const QDateTime dt = value.toDateTime();
			// An invalid value is refused, so this role cannot unset a reference. Replacing the
			// whole record or reading XML can.
			ok = dt.isValid() && isUtc(dt);
			if (ok)
				changed = storeIfChanged(a.m_dateTimeZero, dt.toUTC());
		} break;

		case AxisDateTimeFormats : {
			const QStringList formats = value.toStringList();
			// The formats go by position, so a list of another length than the present one is
			// refused as a whole.
			ok = formats.size() == a.m_dateTimeFormats.size();
			if (ok)
				changed = storeIfChanged(a.m_dateTimeFormats, formats);
		} break;

		default :	// AxisTitle (read-only) and unknown roles
			ok = false;
			break;
	}
	if (!ok)
		return false;
	// a fixed range is stored while autoscaling, and announced when that is switched off
	if ((role == AxisMaximum || role == AxisMinimum) && a.m_autoscale)
		return true;
	// Emitted after the store, so listeners calling axisData() see the new value.
	if (changed)
		Q_EMIT axisChanged(axis, role);
	return true;
}


AbstractCartesianChartModel::AxisInformation AbstractCartesianChartModel::axisInformation(int index) const {
	if (index < 0 || index > 2)
		return AxisInformation();
	return m_axisInformation[index];
}


// Takes the record as it is, without the checks of the role-based setter: the caller has to supply
// a UTC reference and a full format list. Pens in a y record are stored, but the grid-pen roles
// and writeAxis() do not use them.
bool AbstractCartesianChartModel::setAxisData(AxisPosition axis, const AxisInformation & info) {
	if (axis < AxisX || axis > AxisYRight)
		return false;
	m_axisInformation[axis] = info;
	// Emitted without comparing old and new. The one role stands for the whole record, so a
	// listener that updates just the title on it would miss the other settings.
	Q_EMIT axisChanged(axis, AxisTitleText);
	return true;
}


// *** Markers ***

int AbstractCartesianChartModel::markerCount() const {
	return m_markerProperties.size();
}


QVariant AbstractCartesianChartModel::markerData(int markerIndex, int role) const {
	Q_ASSERT(markerIndex >= 0 && markerIndex < m_markerProperties.size());
	// Repeats the assertion because Q_ASSERT is compiled out of release builds, where a wrong
	// index then yields an invalid value.
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size())
		return QVariant();
	const Marker & m = m_markerProperties[markerIndex];
	switch (role) {
		case MarkerRecord :					return QVariant::fromValue(m);
		case MarkerLineStyle :				return m.m_markerType;
		case MarkerXPos :
		case MarkerXPosAlias :				return m.m_xPos;
		case MarkerYPos :					return m.m_yPos;
		case MarkerXAxis :					return m.m_xAxisId;
		case MarkerYAxis :					return m.m_yAxisId;
		case MarkerLabel :					return m.m_labelText;
		case MarkerLabelFont :				return m.m_labelFont;
		case MarkerLabelAlignment :
		case MarkerLabelAlignmentAlias :	return m.m_labelAlignment;
		case MarkerLabelOrientation :		return m.m_labelOrientation;
		case MarkerSpacing :				return m.m_spacing;
		case MarkerPen :					return m.m_linePen;
		// Whole-number precision, unlike the doubled axis widths: a fractional width set through
		// MarkerPen is not fully visible in this role.
		case MarkerPenWidth :				return m.m_linePen.width();
		case MarkerPenColor :				return m.m_linePen.color();
		case MarkerZOrder :					return m.m_zOrder;
		default :							return QVariant();
	}
}


bool AbstractCartesianChartModel::setMarkerData(const QVariant & value, int markerIndex, int role) {
	Q_ASSERT(markerIndex >= 0 && markerIndex < m_markerProperties.size());
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size())
		return false;
	Marker & m = m_markerProperties[markerIndex];
	bool ok = true;
	bool changed = false;
	switch (role) {
		case MarkerLineStyle : {
			// what does not convert counts as 0; an equal value is taken before the range test
			const unsigned int style = value.toUInt();
			// Negative input is caught by the upper limit alone: -1 becomes 4294967295 as
			// unsigned, which is above 3.
			if (static_cast<int>(style) != m.m_markerType) {
				ok = style <= 3;
				changed = ok;
				if (ok)
					m.m_markerType = static_cast<int>(style);
			}
		} break;

		// The position, axis id, alignment and order roles convert without a check, so text that
		// is not a number is accepted as 0, whereas the numeric axis roles can refuse.
		case MarkerXPos :				changed = storeIfChanged(m.m_xPos, value.toDouble()); break;
		case MarkerYPos :				changed = storeIfChanged(m.m_yPos, value.toDouble()); break;
		case MarkerXAxis :				changed = storeIfChanged(m.m_xAxisId, value.toInt()); break;
		case MarkerYAxis :				changed = storeIfChanged(m.m_yAxisId, value.toInt()); break;
		case MarkerLabelFont :			ok = storeConverted(value, m.m_labelFont, changed); break;
		case MarkerLabelAlignment :		changed = storeIfChanged(m.m_labelAlignment, static_cast<int>(value.toUInt())); break;
		case MarkerLabelOrientation :	changed = storeIfChanged(m.m_labelOrientation, static_cast<int>(value.toUInt())); break;
		case MarkerSpacing :			changed = storeIfChanged(m.m_spacing, value.toInt()); break;
		case MarkerPen :				ok = storeConverted(value, m.m_linePen, changed); break;
		case MarkerZOrder :				changed = storeIfChanged(m.m_zOrder, value.toInt()); break;

		case MarkerLabel :
			// announced also when unchanged
			m.m_labelText = value.toString();
			changed = true;
			break;

		case MarkerPenWidth : {
			// Works on a copy, because the range can be tested only after the conversion. For -2
			// the helper may report a change, but 'ok' turns false, 'changed' is cleared and the
			// pen keeps its width.
			int width = m.m_linePen.width();
			ok = storeInt(value, width, changed) && width >= 0;
			changed = changed && ok;
			if (changed)
				m.m_linePen.setWidth(width);
		} break;

		case MarkerPenColor : {
			QColor color = m.m_linePen.color();
			ok = storeConverted(value, color, changed);
			m.m_linePen.setColor(color);
		} break;

		default :	// the record and the two aliases are read-only; unknown roles
			ok = false;
			break;
	}
	if (!ok)
		return false;
	// The index is passed twice, as the first and last of a range of one marker.
	if (changed)
		Q_EMIT markerDataChanged(markerIndex, markerIndex, role);
	return true;
}


void AbstractCartesianChartModel::insertMarker(int index, const Marker & marker) {
	Q_ASSERT(index >= 0 && index <= m_markerProperties.size());
	// An index equal to the count is valid and appends: with three markers, 0 to 3 are accepted.
	if (index < 0 || index > m_markerProperties.size())
		return;
	m_markerProperties.insert(index, marker);
	// Emitted after the insertion, so listeners can already read the new marker at this index.
	// Removal uses the opposite order.
	Q_EMIT markerInserted(index, index);
}


void AbstractCartesianChartModel::removeMarker(int index) {
	Q_ASSERT(index >= 0 && index < m_markerProperties.size());
	if (index < 0 || index >= m_markerProperties.size())
		return;
	// observers remove their items while the marker still exists
	Q_EMIT markerAboutToBeRemoved(index, index);
	// During the signal above, markerCount() still includes this marker; indexes behind it move
	// down by one here, after listeners have run.
	m_markerProperties.removeAt(index);
}


void AbstractCartesianChartModel::setMarkerData(int index, const Marker & marker) {
	Q_ASSERT(index >= 0 && index < m_markerProperties.size());
	if (index < 0 || index >= m_markerProperties.size())
		return;
	m_markerProperties[index] = marker;
	Q_EMIT markerChanged(index, index);
}


void AbstractCartesianChartModel::swapMarkerData(int first, int second) {
	Q_ASSERT(first >= 0 && first < m_markerProperties.size());
	Q_ASSERT(second >= 0 && second < m_markerProperties.size());
	if (first < 0 || first >= m_markerProperties.size() || second < 0 || second >= m_markerProperties.size())
		return;
	m_markerProperties.swapItemsAt(first, second);
	// Both signals follow the completed swap, so a listener to the first one already sees both
	// markers in their new places.
	Q_EMIT markerChanged(first, first);
	Q_EMIT markerChanged(second, second);
}


// *** XML ***

void AbstractCartesianChartModel::writeXML(TiXmlElement * element) const {
	// LinkEndChild() hands the element to its parent, which deletes it later, so nothing is freed
	// here. The same holds for the other elements created in this class.
	TiXmlElement * axisProperties = new TiXmlElement("AxisProperties");
	element->LinkEndChild(axisProperties);
	for (int i = 0; i < 3; ++i)
		writeAxis(axisProperties, i);

	// No section is written for an empty list. Since readXML() appends, reading such a document
	// leaves the markers already in the model.
	if (!m_markerProperties.isEmpty()) {
		TiXmlElement * markerProperties = new TiXmlElement("MarkerProperties");
		element->LinkEndChild(markerProperties);
		for (const Marker & m : m_markerProperties)
			m.writeXML(markerProperties, m_writeDefaultValues);
	}

	AbstractChartModel::writeXML(element);
}


// Writes one axis, leaving out what equals 'def' unless m_writeDefaultValues is set. An element
// left out is not touched by readAxis(), the fixed range excepted, so the result depends on the
// state of the model that reads it.
void AbstractCartesianChartModel::writeAxis(TiXmlElement * axisProperties, int index) const {
	// the comparison record: the defaults with this axis's label alignments; shown
	AxisInformation def;
	def.m_labelHAlignment = RESET_LABEL_H_ALIGNMENT[index];
	def.m_labelVAlignment = RESET_LABEL_V_ALIGNMENT[index];
	const AxisInformation & a = m_axisInformation[index];
	const bool all = m_writeDefaultValues;

	TiXmlElement * e = new TiXmlElement("Axis");
	axisProperties->LinkEndChild(e);
	e->SetAttribute("index", index);
	if (all || a.m_enabled != def.m_enabled)
		e->SetAttribute("enabled", switchText(a.m_enabled));
	if (all || a.m_logarithmic != def.m_logarithmic)
		e->SetAttribute("logarithmic", switchText(a.m_logarithmic));
	if (all || a.m_autoscale != def.m_autoscale)
		e->SetAttribute("autoscale", switchText(a.m_autoscale));
	if (all || a.m_proportional != def.m_proportional)
		e->SetAttribute("proportional", switchText(a.m_proportional));

	// A default QFont is the application's font, so a font left out means the default of the
	// reading application, which may be another one.
	const QFont defaultFont;
	if (all || !a.m_titleText.isEmpty())
		appendTextElement(e, "TitleText", toUtf8(a.m_titleText));
	if (all || a.m_titleFont != defaultFont)
		appendTextElement(e, "TitleFont", fontText(a.m_titleFont));
	if (all || a.m_labelFont != defaultFont)
		appendTextElement(e, "LabelFont", fontText(a.m_labelFont));
	if (all || a.m_labelHAlignment != def.m_labelHAlignment)
		appendTextElement(e, "LabelHAlignment", KOR::val2string(a.m_labelHAlignment));
	if (all || a.m_labelVAlignment != def.m_labelVAlignment)
		appendTextElement(e, "LabelVAlignment", KOR::val2string(a.m_labelVAlignment));
	if (all || !(a.m_labelRotation == def.m_labelRotation))
		appendTextElement(e, "LabelRotation", KOR::val2string(a.m_labelRotation));
	// The unit is stored by name, not by its id, and readAxis() builds it from the name again. Id
	// 0 counts as nothing to store.
	if (all || a.m_axisUnit.id() != 0)
		KOR::appendSingleAttributeElement(e, "KOR:Unit", "name", "AxisUnit", a.m_axisUnit.name());
	// A limit of 0 can be left out because readAxis() sets an absent limit to 0. NaN equals
	// nothing, so it is written.
	if (all || !(a.m_maximum == def.m_maximum))
		appendTextElement(e, "Maximum", rangeText(a.m_maximum));
	if (all || !(a.m_minimum == def.m_minimum))
		appendTextElement(e, "Minimum", rangeText(a.m_minimum));
	if (all || a.m_maxMinorScale != def.m_maxMinorScale)
		appendTextElement(e, "MaxMinorScale", KOR::val2string(a.m_maxMinorScale));
	if (all || a.m_maxMajorScale != def.m_maxMajorScale)
		appendTextElement(e, "MaxMajorScale", KOR::val2string(a.m_maxMajorScale));
	if (all || a.m_gridVisible != def.m_gridVisible)
		appendTextElement(e, "GridVisible", switchText(a.m_gridVisible));
	// the pens are the chart's grid pens, kept with the x axis; the width is the pen's own
	if (index == AxisX) {
		// Width, style and colour are compared and written one by one. Other pen attributes, such
		// as cap and join style, are not stored.
		if (all || a.m_gridPen.widthF() != def.m_gridPen.widthF())
			appendTextElement(e, "GridPenWidth", KOR::val2string(a.m_gridPen.widthF()));
		// The style is the number of the Qt::PenStyle value, so the default Qt::DashLine is 2.
		if (all || a.m_gridPen.style() != def.m_gridPen.style())
			appendTextElement(e, "GridPenStyle", KOR::val2string(static_cast<int>(a.m_gridPen.style())));
		if (all || a.m_gridPen.color() != def.m_gridPen.color())
			appendTextElement(e, "GridPenColor", colorText(a.m_gridPen.color()));
	}
	if (all || a.m_minorGridVisible != def.m_minorGridVisible)
		appendTextElement(e, "MinorGridVisible", switchText(a.m_minorGridVisible));
	if (index == AxisX) {
		if (all || a.m_minorGridPen.widthF() != def.m_minorGridPen.widthF())
			appendTextElement(e, "MinorGridPenWidth", KOR::val2string(a.m_minorGridPen.widthF()));
		if (all || a.m_minorGridPen.style() != def.m_minorGridPen.style())
			appendTextElement(e, "MinorGridPenStyle", KOR::val2string(static_cast<int>(a.m_minorGridPen.style())));
		if (all || a.m_minorGridPen.color() != def.m_minorGridPen.color())
			appendTextElement(e, "MinorGridPenColor", colorText(a.m_minorGridPen.color()));
	}
	if (all || a.m_labelSpacing != def.m_labelSpacing)
		appendTextElement(e, "LabelSpacing", KOR::val2string(a.m_labelSpacing));
	if (all || a.m_titleSpacing != def.m_titleSpacing)
		appendTextElement(e, "TitleSpacing", KOR::val2string(a.m_titleSpacing));
	if (all || a.m_dateTimeEnabled != def.m_dateTimeEnabled)
		appendTextElement(e, "DateTimeEnabled", switchText(a.m_dateTimeEnabled));
	// an unset reference has no text form: it is left out, and reads back unset
	if (a.m_dateTimeZero.isValid())
		appendTextElement(e, "DateTimeZero", KOR::val2string(a.m_dateTimeZero.toMSecsSinceEpoch()));
	if (all || a.m_dateTimeSpec != def.m_dateTimeSpec)
		appendTextElement(e, "DateTimeSpec", KOR::val2string(a.m_dateTimeSpec));
	// The line feed is the separator readAxis() splits at, so a format must not contain one
	// itself.
	if (all || a.m_dateTimeFormats != def.m_dateTimeFormats)
		appendTextElement(e, "DateTimeFormats", toUtf8(a.m_dateTimeFormats.join(QLatin1Char('\n'))));
	if (all || a.m_syncXAxis != def.m_syncXAxis)
		appendTextElement(e, "SyncXAxis", switchText(a.m_syncXAxis));
}


void AbstractCartesianChartModel::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[AbstractCartesianChartModel::readXML]";
	// A local object, so it spans all sections, the base's included, and also ends when an
	// exception leaves the function.
	XMLReadBracket bracket(this);

	if (const TiXmlElement * axisProperties = element->FirstChildElement("AxisProperties")) {
		try {
			readAxisProperties(axisProperties);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading axis data.", FUNC_ID);
		}
	}

	if (const TiXmlElement * markerProperties = element->FirstChildElement("MarkerProperties")) {
		try {
			for (const TiXmlElement * e = markerProperties->FirstChildElement("Marker"); e != nullptr;
				 e = e->NextSiblingElement("Marker"))
			{
				// Read into a local marker first: one that fails part way is not added, while
				// those before it stay in the list.
				Marker m;
				m.readXML(e);
				m_markerProperties.append(m);
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading marker data.", FUNC_ID);
		}
	}

	AbstractChartModel::readXML(element);
}


void AbstractCartesianChartModel::readXMLFollowingUnits(const TiXmlElement * element) {
	// Keeps the settings the data are in now, because reading overwrites them in the records
	// without passing through the setters.
	AxisInformation before[3];
	for (int i = 0; i < 3; ++i)
		before[i] = m_axisInformation[i];
	// Replays the settings read as ordinary changes. If the unit id was 0 and 3 was read, the
	// record goes back to 0 and setAxisData() then sees a change from 0 to 3; with 3 left in place
	// it would find nothing to do and the data would keep the old unit.
	auto follow = [this, &before]() {
		AxisInformation read[3];
		for (int i = 0; i < 3; ++i) {
			read[i] = m_axisInformation[i];
			// back to the settings the data are in, then to those read, the way every change takes
			m_axisInformation[i].m_axisUnit = before[i].m_axisUnit;
			m_axisInformation[i].m_dateTimeEnabled = before[i].m_dateTimeEnabled;
			m_axisInformation[i].m_dateTimeZero = before[i].m_dateTimeZero;
			// the ranges read are in the units read: nothing to convert
			m_axisInformation[i].m_autoscale = true;
		}
		// A separate loop, so that all three axes are back at their old settings before the first
		// setter runs. An override that looks at other axes thus finds none half changed.
		for (int i = 0; i < 3; ++i) {
			const AxisPosition axis = static_cast<AxisPosition>(i);
			if (read[i].m_axisUnit != before[i].m_axisUnit)
				setAxisData(read[i].m_axisUnit.id(), axis, AxisUnitId);
			if (read[i].m_dateTimeEnabled != before[i].m_dateTimeEnabled)
				setAxisData(read[i].m_dateTimeEnabled, axis, AxisDateTimeEnabled);
			// The setter refuses an invalid reference, so an axis read as unset keeps its earlier
			// one, restored above.
			if (read[i].m_dateTimeZero != before[i].m_dateTimeZero && read[i].m_dateTimeZero.isValid())
				setAxisData(read[i].m_dateTimeZero, axis, AxisDateTimeZero);
		}
		// Put back directly and last, so that autoscaling stays on through all setter calls and
		// its return causes no signal.
		for (int i = 0; i < 3; ++i)
			m_axisInformation[i].m_autoscale = read[i].m_autoscale;
	};
	try {
		// The qualified name keeps a derived readXML() that calls this method from being entered
		// again.
		AbstractCartesianChartModel::readXML(element);
	}
	catch (KOR::Exception &) {
		// Axes read before the failure already carry new units, so the data must follow them
		// before the exception goes on.
		follow();
		throw;
	}
	follow();
}


void AbstractCartesianChartModel::readAxisProperties(const TiXmlElement * axisProperties) {
	// The index attribute, not the order, picks the record, so fewer than three elements are
	// accepted. A repeated index is read over the earlier one.
	for (const TiXmlElement * e = axisProperties->FirstChildElement("Axis"); e != nullptr;
		 e = e->NextSiblingElement("Axis"))
	{
		readAxis(e);
	}
}


void AbstractCartesianChartModel::readAxis(const TiXmlElement * e) {
	const char * const FUNC_ID = "[AbstractCartesianChartModel::readXML]";
	const TiXmlAttribute * indexAttribute = KOR::attributeByName(e, "index");
	if (indexAttribute == nullptr)
		throw KOR::Exception("Missing 'index' attribute in 'Axis' element.", FUNC_ID);
	const int index = KOR::string2val<int>(indexAttribute->ValueStr());
	if (index < 0 || index > 2)
		throw KOR::Exception(KOR::FormatString("Axis index %1 out of range 0..2.").arg(index), FUNC_ID);
	// For index 0 both references name the same record. For a y axis, pen elements found in it
	// still go to the chart's pens in 'x', where the last one read wins.
	AxisInformation & a = m_axisInformation[index];
	AxisInformation & x = m_axisInformation[AxisX];

	if (const TiXmlAttribute * attr = KOR::attributeByName(e, "enabled"))
		a.m_enabled = KOR::string2val<bool>(attr->ValueStr());
	if (const TiXmlAttribute * attr = KOR::attributeByName(e, "logarithmic"))
		a.m_logarithmic = KOR::string2val<bool>(attr->ValueStr());
	if (const TiXmlAttribute * attr = KOR::attributeByName(e, "proportional"))
		a.m_proportional = KOR::string2val<bool>(attr->ValueStr());
	if (const TiXmlAttribute * attr = KOR::attributeByName(e, "autoscale"))
		a.m_autoscale = KOR::string2val<bool>(attr->ValueStr());

	if (const TiXmlElement * c = e->FirstChildElement("TitleText"))
		a.m_titleText = fromUtf8(elementText(c));
	if (const TiXmlElement * c = e->FirstChildElement("TitleFont"))
		fontFromText(elementText(c), a.m_titleFont);
	if (const TiXmlElement * c = e->FirstChildElement("LabelFont"))
		fontFromText(elementText(c), a.m_labelFont);
	if (const TiXmlElement * c = e->FirstChildElement("LabelHAlignment"))
		a.m_labelHAlignment = readInt(c);
	if (const TiXmlElement * c = e->FirstChildElement("LabelVAlignment"))
		a.m_labelVAlignment = readInt(c);
	if (const TiXmlElement * c = e->FirstChildElement("LabelRotation"))
		a.m_labelRotation = readDouble(c);
	if (const TiXmlElement * c = e->FirstChildElement("KOR:Unit"))
		a.m_axisUnit = KOR::Unit(elementText(c));
	// the fixed range is always set: an absent value is 0
	const TiXmlElement * maximum = e->FirstChildElement("Maximum");
	// Without the 0, a model holding 5 to 10 would keep that range when the document left out a
	// range of 0 to 0.
	a.m_maximum = maximum != nullptr ? readDouble(maximum) : 0;
	const TiXmlElement * minimum = e->FirstChildElement("Minimum");
	a.m_minimum = minimum != nullptr ? readDouble(minimum) : 0;
	if (const TiXmlElement * c = e->FirstChildElement("MaxMinorScale"))
		a.m_maxMinorScale = readInt(c);
	if (const TiXmlElement * c = e->FirstChildElement("MaxMajorScale"))
		a.m_maxMajorScale = readInt(c);
	if (const TiXmlElement * c = e->FirstChildElement("GridVisible"))
		a.m_gridVisible = readSwitch(c);
	// The width is the pen's own, not the doubled value of the role. A refused width throws before
	// the pen is changed, but the values read above it stay.
	if (const TiXmlElement * c = e->FirstChildElement("GridPenWidth"))
		x.m_gridPen.setWidthF(readPenWidth(c));
	if (const TiXmlElement * c = e->FirstChildElement("GridPenStyle"))
		x.m_gridPen.setStyle(static_cast<Qt::PenStyle>(readInt(c)));
	if (const TiXmlElement * c = e->FirstChildElement("GridPenColor"))
		x.m_gridPen.setColor(colorFromText(elementText(c)));
	if (const TiXmlElement * c = e->FirstChildElement("MinorGridVisible"))
		a.m_minorGridVisible = readSwitch(c);
	if (const TiXmlElement * c = e->FirstChildElement("MinorGridPenWidth"))
		x.m_minorGridPen.setWidthF(readPenWidth(c));
	if (const TiXmlElement * c = e->FirstChildElement("MinorGridPenStyle"))
		x.m_minorGridPen.setStyle(static_cast<Qt::PenStyle>(readInt(c)));
	if (const TiXmlElement * c = e->FirstChildElement("MinorGridPenColor"))
		x.m_minorGridPen.setColor(colorFromText(elementText(c)));
	if (const TiXmlElement * c = e->FirstChildElement("TitleSpacing"))
		a.m_titleSpacing = readInt(c);
	if (const TiXmlElement * c = e->FirstChildElement("LabelSpacing"))
		a.m_labelSpacing = readInt(c);
	if (const TiXmlElement * c = e->FirstChildElement("DateTimeEnabled"))
		a.m_dateTimeEnabled = readSwitch(c);
	// Replaces the reference even when the text is unreadable: the axis is then unset, and
	// AxisDateTimeZero reports its fallback date.
	if (const TiXmlElement * c = e->FirstChildElement("DateTimeZero"))
		a.m_dateTimeZero = readDateTimeZero(c);
	if (const TiXmlElement * c = e->FirstChildElement("DateTimeSpec"))
		a.m_dateTimeSpec = readInt(c);
	if (const TiXmlElement * c = e->FirstChildElement("DateTimeFormats"))
		a.m_dateTimeFormats = fromUtf8(elementText(c)).split(QLatin1Char('\n'));
	if (const TiXmlElement * c = e->FirstChildElement("SyncXAxis"))
		a.m_syncXAxis = readSwitch(c);
}

} // namespace CHL
