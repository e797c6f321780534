/*
 * Sets the start values: no flags, first chart, legend and date-time axis on.
 */
#include "Chl_ReportItemConfiguration.h"

namespace CHL {

ReportItemConfiguration::ReportItemConfiguration() :
	m_quantityFlags(0),
	m_assessmentFlags(0),
	m_chartIndex(0),
	m_showLegend(true),
	m_intervalFlags(0),
	m_dateTime(true),
	m_fontPointSize(10)
{
}

} // namespace CHL
