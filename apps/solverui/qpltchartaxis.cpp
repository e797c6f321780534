#include "qpltchartaxis.h"

#include "qpltsettingsnumbers.h"

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFontMetricsF>

namespace {

/*! More tick intervals than this cannot be drawn on any screen: a step that gives more leaves
	the axis without tick marks (and keeps the count an int).
*/
const double MAX_TICK_INTERVALS = 100000;

/*! Precision used for formatting at most; a double has no more digits to show. */
const int MAX_LABEL_PRECISION = 99;

/*! The power of ten at or below r (r > 0). */
double decadeBelow(double r) {
	return std::pow(10.0, std::floor(std::log10(r)));
}

/*! 5, 2 or 1 times the power of ten at or below r, never larger than r. */
double niceStep(double r) {
	const double p = decadeBelow(r);
	if (r > 5*p)
		return 5*p;
	if (r > 2*p)
		return 2*p;
	return p;
}

/*! The integer part of a number of tick intervals; -1 (no tick marks) when it is negative,
	not finite or too large to be drawn.
*/
int intervalCount(double d) {
	if (!(d >= 0 && d <= MAX_TICK_INTERVALS))
		return -1;
	return static_cast<int>(d);
}

bool usableStep(double s) {
	return s > 0 && std::isfinite(s);
}

/*! Half-width of the widening of an empty range at value v: half a unit of the second
	significant digit of v; 0 when v is 0, not finite or too small for a normal result.
*/
double widening(double v) {
	return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 1);
}

} // namespace


QPLTChartAxis::QPLTChartAxis(QObject * parent) :
	QObject(parent)
{
}


QString QPLTChartAxis::label() const {
	return m_label;
}


void QPLTChartAxis::setLabel(const QString & label) {
	m_label = label;
	emit axisChanged();
}


void QPLTChartAxis::updateAxisScaling(double minVal, double maxVal, double axisLength,
									  const QFontMetricsF & metrics, bool horizontal)
{
	if (m_automaticScaling) {
		m_minVal = minVal;
		m_maxVal = maxVal;
	}
	// infinite data pass the checks of the series; such a range cannot be subdivided
	if (!std::isfinite(m_minVal) || !std::isfinite(m_maxVal)) {
		m_minVal = 0;
		m_maxVal = 1;
	}
	if (m_minVal >= m_maxVal) {
		if (m_minVal == 0)
			m_maxVal = 1;
		else {
			double half = widening(minVal);
			// a manual range at 5 .. 5 over data starting at 0 would give the width 0
			if (!usableStep(half))
				half = widening(m_minVal);
			m_minVal -= half;
			m_maxVal += half;
		}
	}
	// an inverted manual range, a span beyond the largest double or a value too small to be
	// widened leave no positive span to divide
	const double span = m_maxVal - m_minVal;
	if (!(span > 0) || !std::isfinite(span)) {
		m_minVal = 0;
		m_maxVal = 1;
	}
	calculateNiceMinMaxValues(axisLength, metrics, horizontal);
}


double QPLTChartAxis::chooseStep(double r, bool report) {
	if (m_automaticTickMarkDistance)
		return niceStep(r);
	double s = m_manualTickMarkDistance;
	if (!usableStep(s) || std::trunc((m_maxVal - m_minVal) / s) > 1000) {
		if (report)
			qDebug().noquote() << QStringLiteral("Invalid tick mark distance = %1").arg(s);
		s = decadeBelow(r);
	}
	return s;
}


void QPLTChartAxis::finishWithStep(double s) {
	m_tickMarkDistance = s;
	// a step that underflowed to 0 or ticks beyond counting: no tick marks, range unchanged
	if (!usableStep(s)) {
		m_firstTick = m_minVal;
		m_tickCount = -1;
		return;
	}
	const double kHi = std::ceil(m_maxVal / s);
	const double kLo = std::floor(m_minVal / s);
	const int count = intervalCount(kHi - kLo);
	if (count < 0) {
		m_firstTick = m_minVal;
		m_tickCount = -1;
		return;
	}
	m_tickCount = count;
	m_firstTick = kLo * s;
	double last = kHi * s;
	if (m_automaticScaling) {
		m_minVal = m_firstTick;
		m_maxVal = last;
	}
	else {
		// outer tick marks outside the manual range are dropped
		if (last - last*1e-13 > m_maxVal) {
			--m_tickCount;
			last -= s;
		}
		if (m_minVal > m_firstTick + m_firstTick*1e-13) {
			--m_tickCount;
			m_firstTick += s;
		}
	}
}


void QPLTChartAxis::calculateNiceMinMaxValues(double axisLength, const QFontMetricsF & metrics, bool horizontal) {
	// fully manual: the stored range and distance
	if (!m_automaticScaling && !m_automaticTickMarkDistance) {
		const double s = m_manualTickMarkDistance;
		m_tickMarkDistance = s;
		if (!usableStep(s)) {
			m_tickCount = -1;
			return;
		}
		const double kLo = std::ceil(m_minVal / s);
		const double kHi = std::floor(m_maxVal / s);
		m_firstTick = kLo * s;
		m_tickCount = intervalCount(kHi - kLo);
		return;
	}

	if (!horizontal) {
		// one tick interval per four and a half text heights, at least one
		double n = std::trunc(axisLength / (4.5 * metrics.height()));
		if (!(n >= 1))
			n = 1;
		const double r = (m_maxVal - m_minVal) / n;
		finishWithStep(chooseStep(r, true));
		return;
	}

	// x axes: fewer intervals until the widest tick label fits into the spacing
	double n = std::trunc(axisLength / (1.2 * metrics.horizontalAdvance(QStringLiteral("10.123"))));
	if (!(n >= 1))
		n = 1;
	for (;;) {
		const double range = m_maxVal - m_minVal;
		const double s = chooseStep(range / n, false);
		finishWithStep(s);
		const double spacing = s / range * axisLength;
		double widest = 0;
		double value = m_firstTick;
		for (int k = 0; k <= m_tickCount; ++k) {
			widest = std::max(widest, 1.2 * metrics.horizontalAdvance(numberText(value, m_numberFormat, m_precision)));
			value += s;
		}
		if (!(m_tickCount > 1 && widest > spacing))
			break;
		if (n - 1 < 1)
			break;
		n -= 1;
	}
	// the ticks of the last pass are those of the last step; finishing once more with the same
	// step would change nothing but the rounding of the widened range
}


void QPLTChartAxis::setAutomaticScaling(bool automatic) {
	if (m_automaticScaling == automatic)
		return;
	m_automaticScaling = automatic;
	emit axisChanged();
}


void QPLTChartAxis::setMinVal(double minVal) {
	m_minVal = minVal;
	if (!m_automaticScaling)
		emit axisChanged();
}


void QPLTChartAxis::setMaxVal(double maxVal) {
	m_maxVal = maxVal;
	if (!m_automaticScaling)
		emit axisChanged();
}


void QPLTChartAxis::setMinMaxValues(double minVal, double maxVal) {
	m_minVal = minVal;
	m_maxVal = maxVal;
	if (!m_automaticScaling)
		emit axisChanged();
}


void QPLTChartAxis::setTickMarkDistance(double step) {
	Q_ASSERT_X(step > 0, "QPLTChartAxis::setTickMarkDistance", "step > 0");
	m_manualTickMarkDistance = step;
	m_tickMarkDistance = step;
	if (!m_automaticScaling)
		emit axisChanged();
}


void QPLTChartAxis::setNumberFormat(char format) {
	if (m_numberFormat == format)
		return;
	m_numberFormat = format;
	emit axisChanged();
}


void QPLTChartAxis::setAutomaticTickMarkDistance(bool automatic) {
	m_automaticTickMarkDistance = automatic;
	if (!automatic)
		emit axisChanged();
}


void QPLTChartAxis::setPrecision(int precision) {
	if (m_precision == precision)
		return;
	m_precision = precision;
	emit axisChanged();
}


void QPLTChartAxis::zoom(double newMin, double newMax) {
	setAutomaticScaling(false);
	if (!(newMin < newMax))
		setAutomaticScaling(true);
	else {
		setMinVal(newMin);
		setMaxVal(newMax);
	}
	emit zoomed(newMin, newMax);
}


void QPLTChartAxis::pan(double dist) {
	emit panned(dist);
}


void QPLTChartAxis::copyFrom(const QPLTChartAxis & other) {
	if (m_automaticScaling) {
		m_minVal = other.m_minVal;
		m_maxVal = other.m_maxVal;
	}
	m_firstTick = other.m_firstTick;
	m_tickMarkDistance = other.m_tickMarkDistance;
	m_tickCount = other.m_tickCount;
}


QString QPLTChartAxis::tickMarkLabel(double value, double magnitude, char format, int precision) {
	// a value more than four decades below the axis' magnitude is rounding noise of a zero tick
	if (magnitude != 0 && format == 'g' && value != 0
		&& std::log10(std::fabs(value)) + 4 < std::log10(std::fabs(magnitude)))
	{
		value = 0;
	}
	return numberText(value, format, precision);
}


QString QPLTChartAxis::numberText(double value, char format, int precision) {
	return QStringLiteral("%1").arg(value, 0, format, std::min(precision, MAX_LABEL_PRECISION));
}


void QPLTChartAxis::write(const QString & name, QDomDocument & doc, QDomElement & parent) const {
	QDomElement e = doc.createElement(QStringLiteral("QPLTChartAxis"));
	parent.appendChild(e);
	e.setAttribute(QStringLiteral("Name"), name);
	e.setAttribute(QStringLiteral("AutomaticScaling"), m_automaticScaling ? QStringLiteral("1") : QStringLiteral("0"));
	if (!m_automaticScaling) {
		e.setAttribute(QStringLiteral("Min"), QString::number(m_minVal, 'g', 6));
		e.setAttribute(QStringLiteral("Max"), QString::number(m_maxVal, 'g', 6));
	}
	if (!m_automaticTickMarkDistance)
		e.setAttribute(QStringLiteral("TickStep"), QString::number(m_manualTickMarkDistance, 'g', 6));
	e.setAttribute(QStringLiteral("NumberFormat"), QString(QChar::fromLatin1(m_numberFormat)));
	e.setAttribute(QStringLiteral("Precision"), QString::number(m_precision));
	QDomElement label = doc.createElement(QStringLiteral("Label"));
	label.appendChild(doc.createTextNode(m_label));
	e.appendChild(label);
}


void QPLTChartAxis::read(const QDomElement & element) {
	// a number that cannot be read is named and leaves its field as it was
	int automatic = 0;
	if (QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("AutomaticScaling"), automatic))
		m_automaticScaling = automatic != 0;
	QPLTSettingsNumbers::number(element, QStringLiteral("Min"), m_minVal);
	QPLTSettingsNumbers::number(element, QStringLiteral("Max"), m_maxVal);
	if (element.hasAttribute(QStringLiteral("TickStep"))) {
		if (QPLTSettingsNumbers::number(element, QStringLiteral("TickStep"), m_manualTickMarkDistance)) {
			m_tickMarkDistance = m_manualTickMarkDistance;
			m_automaticTickMarkDistance = false;
		}
	}
	else
		m_automaticTickMarkDistance = true;
	// only a visible ASCII character is taken: any other first byte would be written back as
	// another character (a Latin-1 letter, or a control character that is no XML at all)
	const QByteArray format = element.attribute(QStringLiteral("NumberFormat")).toUtf8();
	const unsigned char first = format.isEmpty() ? 0 : static_cast<unsigned char>(format.at(0));
	if (first > ' ' && first < 0x7F)
		m_numberFormat = static_cast<char>(first);
	QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("Precision"), m_precision);
	const QDomElement label = element.firstChildElement(QStringLiteral("Label"));
	if (!label.isNull())
		m_label = label.firstChild().nodeValue();
}
