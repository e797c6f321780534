#ifndef Chl_ReportItemConfigurationH
#define Chl_ReportItemConfigurationH

#include <cstdint>

#include <QString>

namespace CHL {

/*! The settings a report frame of charts may keep for the items it makes: which quantities
	and which time span it shows, its titles and its font size. A plain value; the library
	itself only creates it with its start values.
*/
struct ReportItemConfiguration {
	ReportItemConfiguration();

	/*! Bits of the quantities shown. */
	std::uint64_t	m_quantityFlags;
	/*! Bits of the assessments shown. */
	std::uint64_t	m_assessmentFlags;
	/*! Index of the chart the settings belong to. */
	int				m_chartIndex;
	/*! Whether the legend is printed. */
	bool			m_showLegend;
	QString			m_xTitle;
	QString			m_yTitle;
	/*! Bits of the time intervals shown. */
	std::uint64_t	m_intervalFlags;
	/*! Whether the time axis shows calendar dates. */
	bool			m_dateTime;
	/*! Point size of the chart texts. */
	int				m_fontPointSize;
	QString			m_title;
	QString			m_caption;
	QString			m_description;
};

} // namespace CHL

#endif // Chl_ReportItemConfigurationH
