#include "Chl_BarLabelScaleDraw.h"

#include <cmath>

namespace CHL {

BarLabelScaleDraw::BarLabelScaleDraw() = default;


QwtText BarLabelScaleDraw::label(double value) const {
	const double position = std::round(value);
	// NaN fails both comparisons
	if (!(position >= 0 && position < m_labels.size()))
		return QwtText();
	return QwtText(m_labels[static_cast<int>(position)]);
}


void BarLabelScaleDraw::setLabels(const QStringList & labels) {
	m_labels = labels;
	invalidateCache();
}

} // namespace CHL
