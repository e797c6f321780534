#ifndef HyrReportFrameAdaptiveIndoorClimateHelperBaseH
#define HyrReportFrameAdaptiveIndoorClimateHelperBaseH

#include <vector>

#include <QColor>
#include <QString>

#include <QtVela_Table.h>

#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

namespace HYGRION {
	class Interface;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! What the report helpers of the adaptive WTA indoor climates (2014 and 2025) share: their
	parameter table, the two model curves over the outdoor temperature side by side, and the
	indoor temperature and relative humidity that the interface's climate model generates from
	the location climate over the year. The derived helpers fill the table and give the curves
	and the translated texts. GUI thread only.
*/
class HyrReportFrameAdaptiveIndoorClimateHelperBase : public HyrReportFrameHelperBase {
public:
	/*! One model curve: x the ambient temperature in C, y in 'm_unit'. */
	struct ModelCurve {
		std::vector<double>	m_x;
		std::vector<double>	m_y;
		const char *		m_unit;
		QString				m_yTitle;
		QColor				m_colour;
	};

	/*! The translated texts of the charts. */
	struct ChartTexts {
		/*! x axis of the model curves. */
		QString	m_ambientTemperature;
		/*! y axes of the year of indoor climate. */
		QString	m_indoorTemperature;
		QString	m_indoorRelativeHumidity;
	};

	HyrReportFrameAdaptiveIndoorClimateHelperBase(QtVela::Report * report, QTextDocument * document);

	/*! The parameter table. */
	QtVela::Table	m_table;

protected:
	/*! Clears the table and sets it up with the report's table layout: 2 columns of 65 and 35 per
		cent, 'rows' rows (one header row), 'width' wide; the title (bold) and the load class text
		in the merged cells of rows 0 and 1.
	*/
	void prepareTable(unsigned int rows, double width, const QString & title, const QString & loadClass);
	/*! Sets label and value of a table row, both left-aligned. */
	void setRow(unsigned int row, const QString & label, const QString & value);

	/*! Rows 'row' and 'row + 1': the indoor surface heat and vapour transfer coefficients of the
		interface with 1 decimal and in exponential form with 3 decimals, 8 W/m2K and 2.5e-8 s/m
		where the interface holds none. Throws KOR::Exception for a unit that does not convert.
	*/
	void setCoefficientRows(const HYGRION::Interface & iface, unsigned int row, const QString & heatLabel,
							const QString & vaporLabel);

	/*! Appends the table, the two model curves side by side and, when the location climate of the
		project can be evaluated for the interface, the charts of the indoor temperature and
		relative humidity over the year. A KOR::Exception while the year is computed leaves its
		charts out; errors of resolving the climate file's placeholders pass (the table and the
		model charts are appended then).
	*/
	void addTableAndCharts(const HYGRION::Interface & iface, QtVela::ReportFrameBase * frame, QPaintDevice * device,
						   bool allowPageBreak, double width, const ModelCurve & left, const ModelCurve & right,
						   const ChartTexts & texts);

private:
	void addYearCharts(const HYGRION::Interface & iface, QtVela::ReportFrameBase * frame, QPaintDevice * device,
					   bool allowPageBreak, double width, const ChartTexts & texts);
};

#endif // HyrReportFrameAdaptiveIndoorClimateHelperBaseH
