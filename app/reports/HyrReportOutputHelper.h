#ifndef HyrReportOutputHelperH
#define HyrReportOutputHelperH

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include <KOR_Path.h>
#include <KOR_UnitVector.h>

namespace HYGRION {
	class Project;
}

/*! What the assessment reports know of the simulation results of their project: whether the
	project simulates heat and moisture, where the solver's results are, how far the simulation
	has run, which moisture-accumulation assessments the project requested, and the moisture
	mass series that the solver wrote for them.

	The results lie in the project's output folder, the project file path without its
	extension: "var/restart.bin" holds the state the run has reached, "results" the output
	files. For the assessment "MoistureAccumulation" the solver writes the moisture mass of the
	whole construction once a year ("Internal_MoistMassIntegral.h6o") and once an hour
	("Internal_MoistMassIntegral_1h.h6o"), for "MoistureAccumulationSingle" once an hour per
	material layer ("Internal_MoistMassIntegral_1h_<n>.h6o", n from 0).

	Each assessment report holds one helper and refills it before every preview refresh and
	print: setProject(), then readOutputs(). The frames read the members; the options page
	writes MoistMassSeries::m_selected, and a layer deselected there stays deselected in the
	series of later readings. GUI thread only.
*/
class HyrReportOutputHelper {
	Q_DECLARE_TR_FUNCTIONS(HyrReportOutputHelper)
public:
	/*! One moisture-mass series read from one output file. */
	struct MoistMassSeries {
		/*! Kind of series: whole construction or one layer. */
		enum kind_t {
			MK_TOTAL	= 0,
			MK_LAYER	= 1
		};

		/*! 0 whole construction, 1 single layer. */
		int				m_kind = MK_TOTAL;
		/*! The output file read. */
		KOR::Path		m_filePath;
		/*! The time points in s. */
		KOR::UnitVector	m_time;
		/*! The moisture mass per time point in kg. */
		KOR::UnitVector	m_values;
		/*! Layer number of a layer series (from 0); -1 for the whole construction. */
		int				m_layerIndex = -1;
		/*! The yearly series of the whole construction. */
		bool			m_yearly = false;
		/*! The series takes part in the evaluation. */
		bool			m_selected = true;
	};

	/*! Shows an error to the user: title and text. */
	typedef std::function<void(const QString & title, const QString & text)> ErrorDisplay;

	/*! Flags false, times 0, no results folder, no series; errors are shown in a critical
		message box without parent.
	*/
	HyrReportOutputHelper();

	/*! Takes the project (null is a programming error) and sets the balance flags from its
		balance-equation module ("Heat", "Moisture", case-insensitive).
	*/
	void setProject(const HYGRION::Project * project);

	/*! Finds the results folder, the restart time and the requested assessments, and reads
		the moisture-mass series: the yearly and the hourly series of the whole construction
		when "MoistureAccumulation" is requested, the series of layers 0 to layerCount - 1 when
		"MoistureAccumulationSingle" is. Missing files and files without time points give no
		series; a file of several values per time point gives none and a warning. Requires
		setProject().

		Without a valid project file name (a project never saved) the output folder cannot be
		found: the error "Cannot access output directory" is shown (once per helper) and
		nothing but m_resultsDir changes. An output file that cannot be read throws the
		KOR::Exception of the output file reader.
	*/
	void readOutputs(std::size_t layerCount);

	/*! The project; not owned. */
	const HYGRION::Project *		m_project;
	/*! The balance-equation module contains "Heat". */
	bool							m_heatBalance;
	/*! The balance-equation module contains "Moisture". */
	bool							m_moistureBalance;
	/*! The results folder and the restart file exist. */
	bool							m_resultsAvailable;
	/*! The simulation has reached the end of its interval. */
	bool							m_calculationFinished;
	/*! The project requests "MoistureAccumulation". */
	bool							m_moistAccumulationTotal;
	/*! The project requests "MoistureAccumulationSingle". */
	bool							m_moistAccumulationLayers;
	/*! Time of the state in the restart file, in s; 0 without a readable restart file. */
	double							m_calculatedTime;
	/*! Length of the project's simulation interval, in s. */
	double							m_simulationDuration;
	/*! The results folder of the project. */
	KOR::Path						m_resultsDir;
	/*! The series read: yearly total, hourly total, layers by number, each only if present. */
	std::vector<MoistMassSeries>	m_moistMassSeries;

	/*! How the error of a project without output folder is shown; the report may replace it. */
	ErrorDisplay					m_showError;

private:
	/*! Reads the series of one output file of the results folder and appends it; nothing for
		a missing file or one without time points.
	*/
	void readSeries(const std::string & fileName, int kind, int layerIndex, bool yearly, bool selected);

	/*! The error of a missing output folder was shown. */
	bool							m_errorShown;
};

#endif // HyrReportOutputHelperH
