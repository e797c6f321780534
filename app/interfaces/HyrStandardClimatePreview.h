#ifndef HyrStandardClimatePreviewH
#define HyrStandardClimatePreviewH

#include <functional>
#include <vector>

#include <QColor>
#include <QString>

#include <KOR_Path.h>
#include <KOR_UnitVector.h>

#include <HYGRION_ClimateCond.h>

namespace CHL {
class Chart;
class LineSeriesContentModel;
}

namespace HYGRION {
class Interface;
}

namespace MTEO {
class ClimateDataLoader;
}

/*! The steps that the interface pages of the location-fed standard climates (the adaptive
	indoor climates after WTA 6.2 and ASHRAE 160, the WTA 6.2 2025 ground) share to preview the
	climate that their input generates at the project's location.

	A page runs one preview like this, with its own texts, checks and charts:
	\code
	MTEO::ClimateDataLoader loader;
	switch (HyrStandardClimatePreview::readLocationClimate(loader, check)) { ... }	// file missing, unreadable
	HYGRION::Interface iface;	// set up as the page's climate, then the page's storeInput()
	std::vector<HYGRION::ClimateCond> ccList;
	if (!HyrStandardClimatePreview::generateClimateConditions(iface, loader, ccList)) ...	// refused
	const HYGRION::ClimateCond * t = HyrStandardClimatePreview::findClimateCondition(ccList, CC_TEMPERATURE, true);
	HyrStandardClimatePreview::conditionSeries(*t, "C", x, y);
	HyrStandardClimatePreview::showSeries(*model, 0, x, y, title, colour);
	\endcode
	Nothing here changes the project or writes a file; the generated climate stays in memory.
	Everything runs on the GUI thread.
*/
namespace HyrStandardClimatePreview {

/*! How reading the location climate ended. */
enum LocationClimate {
	/*! The loader holds the whole file and the page's check passed. */
	LocationClimateRead,
	/*! The project names no location climate file, or the file does not exist. */
	LocationClimateMissing,
	/*! Reading the file or the page's check threw KOR::Exception; its message stack went to
		the error output.
	*/
	LocationClimateUnreadable
};

/*! The location climate file of the current project with its placeholders resolved by the
	project handler; an empty path when the project names none or the file does not exist.
	Errors of the project handler and of the placeholder resolution are not caught.
*/
KOR::Path locationClimateFile();

/*! Reads the location climate file of the current project (locationClimateFile()) into
	'loader', then lets 'check' (may be empty) look at the data; 'check' reports data the page
	cannot use by throwing KOR::Exception. Errors of the project handler and of the
	placeholder resolution are not caught.
*/
LocationClimate readLocationClimate(MTEO::ClimateDataLoader & loader,
									const std::function<void(const MTEO::ClimateDataLoader &)> & check);

/*! A check for readLocationClimate(): throws KOR::Exception "Expected hourly annual data in
	climate data file." with the function id unless the location temperature holds exactly
	8760 values or the data carry explicit time points.
*/
void requireHourlyAnnualData(const MTEO::ClimateDataLoader & loader, const char * functionId);

/*! Converts the engineering interface into a detailed one and lets the standard climate model
	of that interface complete the generated climate conditions from the location climate,
	without output directory, so that the data stay in 'ccList' and no file is written. False
	when the interface has no standard climate model or the model refuses the completion.
	Exceptions of the data model pass.
*/
bool generateClimateConditions(const HYGRION::Interface & iface, const MTEO::ClimateDataLoader & loader,
							   std::vector<HYGRION::ClimateCond> & ccList);

/*! The first (or, with 'last', the last) climate condition of the quantity in the list; null
	when there is none.
*/
const HYGRION::ClimateCond * findClimateCondition(const std::vector<HYGRION::ClimateCond> & ccList,
												  HYGRION::ClimateCond::condition_t quantity, bool last);

/*! The tabulated data of a generated condition as series: x the time points converted from s
	to d, y the values converted from the quantity's base unit (K for a temperature, "---" for a
	relative humidity) to 'shownUnit'. Throws KOR::Exception for a unit that does not convert.
*/
void conditionSeries(const HYGRION::ClimateCond & cc, const char * shownUnit, KOR::UnitVector & x,
					 KOR::UnitVector & y);

/*! The time axis of the location climate in d: its time points, or the hour numbers 0, 1, 2, ...
	(one per temperature value) where the data carry none.
*/
KOR::UnitVector locationTimeAxis(const MTEO::ClimateDataLoader & loader);

/*! Draws series 'index' of the model: a model that holds no more than 'index' series gets the
	series appended with the title and the pen colour (and the pen width when 'penWidth' is
	above 0); otherwise the values of the series are replaced and its title and pen stay.
	Throws the model's KOR::Exception for units that do not fit the axes.
*/
void showSeries(CHL::LineSeriesContentModel & model, unsigned int index, const KOR::UnitVector & x,
				const KOR::UnitVector & y, const QString & title, const QColor & colour, int penWidth = 0);

/*! Indoor and outdoor vapour pressure, hour by hour. Indoors p = phi * p_sat(T) with the
	generated temperature in K and relative humidity as a fraction; outdoors
	p = phi / 100 * p_sat(theta + 273.15) with the location temperature in C and relative
	humidity in %; p_sat is KOR::f_psat. The series run over as many values as the shortest of
	the five inputs holds, so that data of different lengths never read past an end. x gets the
	times (unit d), the pressures the unit Pa.
*/
void vapourPressures(const std::vector<double> & days, const std::vector<double> & indoorTemperature,
					 const std::vector<double> & indoorRelativeHumidity,
					 const std::vector<double> & outdoorTemperature,
					 const std::vector<double> & outdoorRelativeHumidity,
					 KOR::UnitVector & x, KOR::UnitVector & indoor, KOR::UnitVector & outdoor);

/*! Draws the vapour pressure comparison of the generated indoor climate (the two conditions'
	data) with the location climate into the model: series 0 indoors (pen width 2, #00b5ec),
	series 1 outdoors (#3f4c95), added with the titles at the first drawing and replaced later.
*/
void showVapourPressureComparison(CHL::LineSeriesContentModel & model, const HYGRION::ClimateCond & indoorTemperature,
								  const HYGRION::ClimateCond & indoorRelativeHumidity,
								  const MTEO::ClimateDataLoader & loader, const QString & indoorTitle,
								  const QString & outdoorTitle);

/*! The chart set-up of the previews: chart title and the titles of the x and left y axis, on
	both axes 9 point bold titles and 9 point labels, scales drawn inside; the model becomes the
	chart's. Unless 'zoomable', the chart's zoomer is switched off and the canvas shows the arrow
	cursor.
*/
void setupChart(CHL::Chart * chart, CHL::LineSeriesContentModel * model, const QString & title,
				const QString & xTitle, const QString & yTitle, bool zoomable = false);

} // namespace HyrStandardClimatePreview

#endif // HyrStandardClimatePreviewH
