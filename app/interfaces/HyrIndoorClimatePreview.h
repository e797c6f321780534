#ifndef HyrIndoorClimatePreviewH
#define HyrIndoorClimatePreviewH

#include <functional>
#include <vector>

#include <QColor>
#include <QString>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>

class QLabel;

class HyrInterfaceEditWidgetBase;
class HyrShownNumber;

namespace CHL {
class Chart;
class LineSeriesContentModel;
}

namespace QtVela {
class ValidatingLineEdit;
}

/*! What the sub-pages of the adaptive indoor climates (WTA 6.2 2014 and 2025, ASHRAE 160
	simplified and intermediate) share besides the common preview steps of
	HyrStandardClimatePreview: the surface coefficients that all of them edit, the writing of
	their parameters and flags, the model curves over the outdoor temperature and the charts of
	the generated indoor climate. GUI thread only.
*/
namespace HyrIndoorClimatePreview {

/*! Indoor surface heat transfer coefficient in W/m2K shown where an interface holds none. */
const double DEFAULT_HEAT_TRANSFER_COEFFICIENT = 8;
/*! Indoor surface vapour transfer coefficient in s/m shown where an interface holds none. */
const double DEFAULT_VAPOR_TRANSFER_COEFFICIENT = 2.5e-8;

/*! Colour of temperature curves and series. */
const char * const TEMPERATURE_COLOUR = "#a00000";
/*! Colour of relative humidity and moisture load curves and series. */
const char * const HUMIDITY_COLOUR = "#100090";

/*! The parameter converted into the unit when it is set (its name not empty), else 'fallback'.
	Throws KOR::Exception when the stored unit does not convert.
*/
double parameterOr(const HYGRION::Interface & iface, HYGRION::Interface::para_t index, const char * unit,
				   double fallback);

/*! Sets parameter 'index' under its keyword to the value given in the unit. */
void setParameter(HYGRION::Interface & iface, HYGRION::Interface::para_t index, double value, const char * unit);

/*! Sets flag 'index' under its keyword to the state: a flag that is off is still set. */
void setFlag(HYGRION::Interface & iface, HYGRION::Interface::flag_t index, bool state);

/*! The state of a flag that is set, 'fallback' for a flag that is not. */
bool flagOr(const HYGRION::Interface & iface, HYGRION::Interface::flag_t index, bool fallback);

/*! Draws a model curve (x the outdoor temperature in C, y in 'yUnit') as series 0 of the model:
	added with the title, pen width 3 and the colour at the first drawing, its values replaced
	later.
*/
void showModelCurve(CHL::LineSeriesContentModel & model, const std::vector<double> & x,
					const std::vector<double> & y, const char * yUnit, const QString & title, const QColor & colour);

/*! Fixes the left axis from 'minimum' to 'maximum' (automatic scaling off). */
void fixLeftAxis(CHL::LineSeriesContentModel & model, double minimum, double maximum);
/*! Lets the left axis scale automatically. */
void scaleLeftAxisAutomatically(CHL::LineSeriesContentModel & model);

/*! The generated indoor temperature and relative humidity of a completed condition list (of
	several, the last counts). False when one of them is missing.
*/
bool findIndoorClimate(const std::vector<HYGRION::ClimateCond> & ccList, const HYGRION::ClimateCond *& temperature,
					   const HYGRION::ClimateCond *& relativeHumidity);

/*! Draws a generated condition over the time in days as series 0 of the model, its values in
	'shownUnit': added without title in the colour at the first drawing, its values replaced
	later.
*/
void showGeneratedSeries(CHL::LineSeriesContentModel & model, const HYGRION::ClimateCond & cc, const char * shownUnit,
						 const QColor & colour);

/*! The set-up of a chart of these pages: the preview conventions of
	HyrStandardClimatePreview::setupChart() (a model-curve chart, 'zoomable' false, looks but
	does not zoom), the chart title in the bold default font, the legend hidden.
*/
void setupChart(CHL::Chart * chart, CHL::LineSeriesContentModel * model, const QString & title,
				const QString & xTitle, const QString & yTitle, bool zoomable);

/*! The set-up of the vapour pressure comparison: as setupChart() (zoomable), with the legend
	inside the plot and without a limit of legend columns.
*/
void setupVapourPressureChart(CHL::Chart * chart, CHL::LineSeriesContentModel * model, const QString & title,
							  const QString & xTitle, const QString & yTitle);

/*! How a page previews its indoor climate (see run()). */
struct Run {
	/*! The indoor climate type of the previewed interface. */
	HYGRION::Interface::climateTypeIndoor_t	m_climateType = HYGRION::Interface::NUM_CTI;
	/*! Function id of the refusal of location data that are not hourly annual data; null: the
		data are not checked.
	*/
	const char *							m_hourlyDataFunctionId = nullptr;
	/*! Errors while reading the location climate go to the error output; otherwise every error
		of the reading is caught and reported by the label alone.
	*/
	bool									m_reportReadErrors = true;
	/*! Function id under which an error of the conversion, completion or drawing is logged as
		"Error during calculation of indoor climate."; null: such an error ends the run silently.
	*/
	const char *							m_calculationErrorFunctionId = nullptr;
	/*! The charts of the generated indoor temperature and relative humidity. */
	CHL::LineSeriesContentModel *			m_temperatureModel = nullptr;
	CHL::LineSeriesContentModel *			m_relativeHumidityModel = nullptr;
	/*! The vapour pressure comparison; null: none. */
	CHL::LineSeriesContentModel *			m_vapourPressureModel = nullptr;
	/*! Series titles of the comparison. */
	QString									m_indoorTitle;
	QString									m_outdoorTitle;
	/*! Called before and after the relative humidity is drawn (may be empty): the page's rules
		for the axis of that chart.
	*/
	std::function<void()>					m_beforeRelativeHumidity;
	std::function<void()>					m_afterRelativeHumidity;
};

/*! The steps of an indoor page's preview after its own model curves and input check: the page's
	input, stored (HyrInterfaceEditWidgetBase::storeInput()) into a default interface of type
	EngineeringIndoor and the run's climate type, is generated at the project's location; the
	generated temperature (C, #a00000) and relative humidity (%, #100090) are drawn over the time
	in days, followed by the vapour pressure comparison. A run that cannot compute leaves the
	reason in the label: the missing-climate text for a location climate file that is not
	chosen, missing, unreadable or (when checked) not hourly annual data, "Completing climate
	data has failed!" when the data model refuses the completion or generates no temperature or
	no relative humidity; an error after the reading keeps the label's text. The texts are
	translated in the context of the page's class. True after success; showing the charts and
	hiding the label is then the page's. Nothing is written into the project or a file. Errors
	of the project handler and of the placeholder resolution pass.
*/
bool run(HyrInterfaceEditWidgetBase & page, QLabel & errorLabel, const Run & how);

/*! Shows the interface's surface coefficients (in W/m2K and s/m; 8 and 2.5e-8 where it holds
	none) in the two fields and notes them. A stored unit that does not convert throws
	KOR::Exception before a field changes.
*/
void showCoefficients(const HYGRION::Interface & iface, QtVela::ValidatingLineEdit * heatField, HyrShownNumber & heat,
					  QtVela::ValidatingLineEdit * vaporField, HyrShownNumber & vapor);

/*! The five charts of the two WTA 6.2 pages: the model curves of the temperature and of a
	second quantity (relative humidity or moisture load) over the ambient temperature, and the
	generated indoor temperature, relative humidity and the vapour pressure comparison. Creates
	and owns the five models (the last created is deleted first) and sets the charts up with
	the texts translated in the page's context.
*/
class WTACharts {
public:
	WTACharts(const char * context, CHL::Chart * temperatureCurve, CHL::Chart * secondCurve, const char * secondYTitle,
			  CHL::Chart * indoorTemperature, CHL::Chart * indoorRelativeHumidity, CHL::Chart * vapourPressure);
	~WTACharts();
	WTACharts(const WTACharts &) = delete;
	WTACharts & operator=(const WTACharts &) = delete;

	/*! Shows or hides the charts of the generated climate. */
	void setGeneratedChartsVisible(bool visible);
	/*! Draws a model curve into its chart, the left axis fixed from 'minimum' to 'maximum'
		where 'fixed', else scaled automatically.
	*/
	void showTemperatureCurve(const std::vector<double> & x, const std::vector<double> & y, bool fixed, double minimum,
							  double maximum);
	void showSecondCurve(const std::vector<double> & x, const std::vector<double> & y, const char * yUnit, const char * title,
						 bool fixed, double minimum, double maximum);
	/*! The page's run after its model curves and its check (run() with the WTA pages' ids,
		"Indoors" and "Outdoors"): the relative humidity axis scales automatically while it is
		drawn, then 'afterRelativeHumidity' (may be empty) sets it. On success the label is
		hidden and the generated charts are shown.
	*/
	void generate(HyrInterfaceEditWidgetBase & page, QLabel & errorLabel, HYGRION::Interface::climateTypeIndoor_t climateType,
				  const std::function<void(CHL::LineSeriesContentModel &)> & afterRelativeHumidity);

	CHL::LineSeriesContentModel *	m_temperatureCurveModel;
	CHL::LineSeriesContentModel *	m_secondCurveModel;
	CHL::LineSeriesContentModel *	m_indoorTemperatureModel;
	CHL::LineSeriesContentModel *	m_indoorRelativeHumidityModel;
	CHL::LineSeriesContentModel *	m_vapourPressureModel;

private:
	/*! The charts of the generated climate. */
	CHL::Chart *					m_generatedCharts[3];
};

} // namespace HyrIndoorClimatePreview

#endif // HyrIndoorClimatePreviewH
