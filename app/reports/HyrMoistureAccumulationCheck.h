#ifndef HyrMoistureAccumulationCheckH
#define HyrMoistureAccumulationCheckH

#include <vector>

#include <QString>

namespace KOR {
	class UnitVector;
}

namespace QtVela {
	class ReportFrameBase;
	class Table;
	class TextFrame;
}

class QFont;
class QPaintDevice;
class HyrReportOutputHelper;
class HyrReportSettings;

/*! The moisture-accumulation check of DIN 4108-3 D shared by the assessment frames of one- and
	two-dimensional constructions: a construction is not at risk of further moistening when the
	moisture mass of the whole construction becomes stable within 10 years, stable meaning that
	it grows from one year to the next by less than a limit (1 % by default); a decrease always
	counts as stable.

	The numbers (year ends, yearly values, change rates, the steady year) and the parts of the
	frames that both build alike. Texts are translated in the context of the frame that calls.
*/
class HyrMoistureAccumulationCheck {
public:
	/*! Seconds of a year of 365 days. */
	static const int SECONDS_PER_YEAR = 31536000;

	/*! What the yearly values say. */
	struct Result {
		/*! The first year i whose change rate lies below the limit; -1 when none does. */
		int		m_steadyYear = -1;
		/*! Every rate up to the steady year (all rates without one) is negative or undefined;
			true as well without any rate.
		*/
		bool	m_drying = true;
	};

	/*! True when the time point (s), truncated to a 32-bit integer, is a whole multiple of 365
		days; 0 counts. Times from 2^31 s (about 68 years) on, and times that do not fit a
		32-bit integer, are never year ends.
	*/
	static bool isYearEnd(double seconds);

	/*! The values at the year ends of 'time' (s), in time order. */
	static std::vector<double> yearEndValues(const KOR::UnitVector & time, const KOR::UnitVector & values);

	/*! The change rate from 'previous' to 'current': (current - previous) / previous; 0 when
		both are 0 (a construction that holds no moisture does not gain any).
	*/
	static double changeRate(double previous, double current);

	/*! The steady year and the drying flag of the yearly values for a limit of 'percentage'
		percent.
	*/
	static Result evaluate(const std::vector<double> & yearlyValues, double percentage);

	/*! "%1 a %2 d %3 h" of a time in s (> 0): years of 365 days, days and hours, each truncated
		toward zero; "No output data" for 0 or less.
	*/
	static QString availableTimeText(const char * context, double seconds);

	/*! The first verdict line: "Steady state not reached.", "The construction is constantly drying"
		or "Steady state reached after %1 %2.".
	*/
	static QString steadyStateText(const char * context, int steadyYear, bool drying);
	/*! The second verdict line: no risk when a steady year was found, else what the run still
		lacks (finishing, ten years) or the risk.
	*/
	static QString riskText(const char * context, int steadyYear, const HyrReportOutputHelper & outputs);

	/*! The head of a frame: for a pure thermal simulation only the message in 'text', and
		false; otherwise the caption, the criterion in 'text' (with the note on a limit other
		than 1 %), the table laid out with its two head rows, and true. 's' is the spacing unit.
	*/
	static bool addHead(const char * context, QtVela::ReportFrameBase & frame, QtVela::TextFrame & caption,
						QtVela::TextFrame & text, QtVela::Table & table, const HyrReportSettings & settings,
						const HyrReportOutputHelper & outputs, QPaintDevice * device, double width, int s);

	/*! The two verdict lines into the merged rows 2 and 3 and the table item. */
	static void addVerdict(QtVela::ReportFrameBase & frame, QtVela::Table & table, const QString & line1,
						   const QString & line2, QPaintDevice * device, double width, int s);

	/*! The title of the moisture mass axis: the solver's mass integrals hold kg per m² of wall
		in a 1D construction (its elements are 1 m high and deep), kg per m of construction
		length in a 2D one ("Moisture mass in kg/m²", "Moisture mass in kg/m").
	*/
	static QString massAxisTitle(const char * context, bool twoDimensional);

	/*! A chart of a moisture mass (kg per m² of wall, or per m in 2D) over time (s) with the
		series title "Moisture content", the time axis from 1 January of 'startYear'; 'title' (in
		'titleFont') when not empty.
	*/
	static void addChart(const char * context, QtVela::ReportFrameBase & frame, const KOR::UnitVector & time,
						 const KOR::UnitVector & mass, int startYear, const QString & title, const QFont * titleFont,
						 bool twoDimensional, QPaintDevice * device, double width, int s);

	/*! The chart of the hourly moisture mass of the whole construction, from
		"Internal_MoistMassIntegral_1h.h6o" in the results folder, when the file exists and
		holds at least two time points. The error of a file that cannot be read is not caught.
	*/
	static void addHourlyTotalChart(const char * context, QtVela::ReportFrameBase & frame,
									const HyrReportOutputHelper & outputs, int startYear, bool twoDimensional,
									QPaintDevice * device, double width, int s);
};

#endif // HyrMoistureAccumulationCheckH
