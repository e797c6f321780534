/*
 * Holds the points of a chart series and keeps their extent for the axis scaling, whichever of two
 * sources is active: lists owned by the object or arrays of the caller. A non-zero raw count
 * selects the arrays, and counting, checking and the extent all follow that switch. Both ways of
 * setting data store first, then check what was stored, drop it on failure and recompute the
 * extent last. Id, name and axis numbers are kept apart from the data and are what goes to and
 * from XML.
 */
#include "qpltabstractchartseries.h"

#include "qpltsettingsnumbers.h"

#include <cmath>
#include <cstdlib>

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

QPLTAbstractChartSeries::QPLTAbstractChartSeries(QObject * parent) :
	QObject(parent)
{
	updateMinMaxValues();
}


// Assigns the members directly instead of through the setters, so loading emits neither changed()
// nor axisChanged().
bool QPLTAbstractChartSeries::read(const QDomElement & element) {
	// a number that cannot be read is named and leaves its field as it was
	QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("ID"), m_id);
	QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("XAxis"), m_xAxis);
	QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("YAxis"), m_yAxis);
	// A missing Name element keeps the present name, while an empty one sets an empty name.
	const QDomElement name = element.firstChildElement(QStringLiteral("Name"));
	if (!name.isNull())
		m_name = name.firstChild().nodeValue();
	return true;
}


void QPLTAbstractChartSeries::write(QDomDocument & doc, QDomElement & parent) const {
	QDomElement e = doc.createElement(QStringLiteral("QPLTAbstractChartSeries"));
	parent.appendChild(e);
	e.setAttribute(QStringLiteral("ID"), QString::number(m_id));
	e.setAttribute(QStringLiteral("XAxis"), QString::number(m_xAxis));
	e.setAttribute(QStringLiteral("YAxis"), QString::number(m_yAxis));
	QDomElement name = doc.createElement(QStringLiteral("Name"));
	name.appendChild(doc.createTextNode(m_name));
	e.appendChild(name);
}


int QPLTAbstractChartSeries::pointCount() const {
	return m_rawCount != 0 ? m_rawCount : static_cast<int>(m_xData.size());
}


void QPLTAbstractChartSeries::setId(int id) {
	if (m_id == id)
		return;
	m_id = id;
	emit changed();
}


void QPLTAbstractChartSeries::setName(const QString & name) {
	if (m_name == name)
		return;
	m_name = name;
	emit changed();
}


void QPLTAbstractChartSeries::setXAxis(int axis) {
	if (m_xAxis == axis)
		return;
	m_xAxis = axis;
	emit axisChanged();
}


void QPLTAbstractChartSeries::setYAxis(int axis) {
	if (m_yAxis == axis)
		return;
	m_yAxis = axis;
	emit axisChanged();
}


void QPLTAbstractChartSeries::setData(const QList<double> & x, const QList<double> & y) {
	// The raw count must be 0 before the check below, which would otherwise examine the old arrays
	// instead of the new lists.
	m_rawCount = 0;
	m_rawX = nullptr;
	m_rawY = nullptr;
	m_xData = x;
	m_yData = y;
	if (!checkData()) {
		m_xData.clear();
		m_yData.clear();
	}
	updateMinMaxValues();
}


void QPLTAbstractChartSeries::setData(int num, double * x, double * y) {
	Q_ASSERT_X(num > 0, "QPLTAbstractChartSeries::setData", "num > 0");
	m_xData.clear();
	m_yData.clear();
	// without points or arrays there is nothing to refer to
	if (num > 0 && x != nullptr && y != nullptr) {
		m_rawCount = num;
		m_rawX = x;
		m_rawY = y;
	}
	else {
		m_rawCount = 0;
		m_rawX = nullptr;
		m_rawY = nullptr;
	}
	if (!checkData()) {
		m_rawCount = 0;
		m_rawX = nullptr;
		m_rawY = nullptr;
	}
	updateMinMaxValues();
}


void QPLTAbstractChartSeries::clear() {
	m_rawCount = 0;
	m_rawX = nullptr;
	m_rawY = nullptr;
	m_xData.clear();
	m_yData.clear();
}


bool QPLTAbstractChartSeries::checkData() const {
	const bool raw = (m_rawCount != 0);
	if (!raw && m_xData.size() != m_yData.size()) {
		qDebug().noquote() << QStringLiteral("Invalid data: x and y lists differ in length");
		return false;
	}
	const int n = pointCount();
	const double * x = raw ? m_rawX : m_xData.constData();
	const double * y = raw ? m_rawY : m_yData.constData();
	// Only NaN is refused; infinite values pass and can become part of the extent.
	for (int i = 0; i < n; ++i) {
		if (std::isnan(x[i])) {
			qDebug().noquote() << QStringLiteral("Invalid x data at index %1").arg(i);
			return false;
		}
		if (std::isnan(y[i])) {
			qDebug().noquote() << QStringLiteral("Invalid y data at index %1").arg(i);
			return false;
		}
	}
	return true;
}


void QPLTAbstractChartSeries::updateMinMaxValues() {
	const int n = pointCount();
	if (n < 1) {
		m_xMin = 0;
		m_xMax = 1;
		m_yMin = 0;
		m_yMax = 1;
		return;
	}
	const bool raw = (m_rawCount != 0);
	const double * x = raw ? m_rawX : m_xData.constData();
	const double * y = raw ? m_rawY : m_yData.constData();
	// pointCount() counts the x values of the lists, so y is scanned by its own length; with x
	// values but no y values, x keeps its real extent and y gets 0 .. 1.
	const int ny = raw ? n : static_cast<int>(m_yData.size());
	// Starting from the first value keeps 0 out of the extent: 3, 7, 5 gives 3 .. 7.
	m_xMin = m_xMax = x[0];
	for (int i = 1; i < n; ++i) {
		if (x[i] < m_xMin)
			m_xMin = x[i];
		if (x[i] > m_xMax)
			m_xMax = x[i];
	}
	if (ny < 1) {
		m_yMin = 0;
		m_yMax = 1;
		return;
	}
	m_yMin = m_yMax = y[0];
	for (int i = 1; i < ny; ++i) {
		if (y[i] < m_yMin)
			m_yMin = y[i];
		if (y[i] > m_yMax)
			m_yMax = y[i];
	}
}


void QPLTAbstractChartSeries::setRandomValues() {
	m_xData.clear();
	m_yData.clear();
	auto r = []() { return std::rand() / 2147483647.0; };
	double y = 15 - 10 * r();
	double slope = 0;
	for (int k = 0; k <= 25; ++k) {
		// A new slope is drawn at k = 0, 5, 10, 15, 20 and 25, giving stretches of five points
		// with one trend; the last point, at x = 25 * 0.04 = 1, has a slope of its own.
		if (k % 5 == 0)
			slope = 2 - 4 * r();
		y = y + slope + 0.5 - r();
		m_xData.append(k * 0.04);
		m_yData.append(y);
	}
	updateMinMaxValues();
}
