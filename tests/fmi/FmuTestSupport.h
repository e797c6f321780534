#ifndef FmuTestSupportH
#define FmuTestSupportH

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>
#include <HYGRION_SolverSettings.h>

#include <RESFILE_ResFile.h>

#include "FmuMaster.h"

namespace test {

/*! The GUID of the model descriptions that the main program writes (app/export/HyrFMIGuid.h). */
const char * const FMU_GUID = "{5598dd63-eaca-4d9e-b4f4-f50c269b4c73}";

/*! The climate files of the example wall's four climate conditions, in list order. */
const char * const WALL_CLIMATE_FILES[4] = { "OutdoorTemperature.ccd", "OutdoorRelativeHumidity.ccd",
											 "IndoorTemperature.ccd", "IndoorRelativeHumidity.ccd" };

/*! A single-quantity climate file read as the tests need it, independent of the climate
	loader: "# " lines are comments, the first other line names quantity and unit, then lines
	"<day> <h:mm:ss> <value>". value() is the value held from each time point to the next one,
	cyclic over 365 days (a point at 365 d counts as 0 d), as a tabulated climate condition
	without interpolation gives it.
*/
class HeldClimate {
public:
	explicit HeldClimate(const std::string & file) {
		std::ifstream in(file);
		if (!in)
			throw std::runtime_error("Cannot read " + file);
		std::string line;
		bool header = true;
		std::map<double, double> points;
		while (std::getline(in, line)) {
			if (line.empty() || line[0] == '#')
				continue;
			std::istringstream words(line);
			if (header) {
				words >> m_quantity >> m_unit;
				header = false;
				continue;
			}
			int day = 0, h = 0, m = 0, s = 0;
			char c1 = 0, c2 = 0;
			double value = 0;
			if (!(words >> day >> h >> c1 >> m >> c2 >> s >> value) || c1 != ':' || c2 != ':')
				throw std::runtime_error("Bad line in " + file + ": " + line);
			double t = day * 86400.0 + h * 3600.0 + m * 60.0 + s;
			if (t == YEAR)
				t = 0;
			points[t] = value;
		}
		m_points.assign(points.begin(), points.end());
		if (m_points.empty())
			throw std::runtime_error("No data in " + file);
	}

	double value(double t) const {
		t = std::fmod(t, YEAR);
		double v = m_points.front().second;
		for (const std::pair<double, double> & p : m_points) {
			if (p.first > t)
				break;
			v = p.second;
		}
		return v;
	}

	/*! Writes the file again with 'shift' added to every value. */
	void writeShifted(const std::string & file, double shift) const {
		std::ofstream out(file);
		out << "# shifted by " << shift << "\n\n" << m_quantity << " " << m_unit << "\n";
		// a point of 0 d is written last, as 365 d, where it came from
		std::vector<std::pair<double, double> > points(m_points);
		if (points.front().first == 0)
			std::rotate(points.begin(), points.begin() + 1, points.end());
		for (const std::pair<double, double> & p : points) {
			const long long t = p.first == 0 ? 365LL * 86400 : static_cast<long long>(p.first);
			char text[80];
			std::snprintf(text, sizeof(text), "%lld %02lld:%02lld:%02lld %.10g\n", t / 86400, (t % 86400) / 3600,
						  (t % 3600) / 60, t % 60, p.second + shift);
			out << text;
		}
	}

	static constexpr double YEAR = 365 * 86400.0;

	std::string								m_quantity;
	std::string								m_unit;
	std::vector<std::pair<double, double> >	m_points;
};


/*! Tightens the solver tolerances of the example wall (RelTol 1e-7, AbsTolEnergy 0.01 J,
	AbsTolMoisture 1e-8 kg instead of 1e-5, 1 J and 1e-6 kg): an FMU, which stops at every hour,
	and HygrionSolver, which steps across the hours, then agree to 3e-4 of each output's range over
	30 days. With the example's own tolerances their stepping differs by up to 4e-3 of the range
	(the inside moisture gain), with RelTol 1e-6 by up to 1.7e-3: the difference is the integrators'
	error, which shrinks with the tolerance, not a difference of the models.
*/
inline void tightenTolerances(HYGRION::Project & p) {
	typedef HYGRION::SolverSettings SS;
	KOR::Parameter * para = p.m_init.m_solverSettings.m_para;
	const char * const category = "SolverSettings::para_t";
	para[SS::P_REL_TOL].set(HYGRION::KeywordList::Keyword(category, SS::P_REL_TOL), 1e-7, KOR::Unit("---"));
	para[SS::P_ABS_TOL_ENERGY].set(HYGRION::KeywordList::Keyword(category, SS::P_ABS_TOL_ENERGY), 0.01, KOR::Unit("J"));
	para[SS::P_ABS_TOL_MOISTURE].set(HYGRION::KeywordList::Keyword(category, SS::P_ABS_TOL_MOISTURE), 1e-8,
									 KOR::Unit("kg"));
}


/*! The example wall made an FMU model: its four climate conditions of kind External (constant
	value 5 C or 50 %, which the inputs replace), the simulation period 'days' long, the
	tolerances tightened.
*/
inline void makeExternal(HYGRION::Project & p, double days) {
	for (HYGRION::ClimateCond & cc : p.m_conditions.m_ccList) {
		cc.m_kind = HYGRION::ClimateCond::CK_EXTERNAL;
		cc.m_filename = KOR::Path();
		const bool temperature = cc.m_type == HYGRION::ClimateCond::CC_TEMPERATURE;
		cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].set(
			HYGRION::KeywordList::Keyword("ClimateCond::para_t", HYGRION::ClimateCond::P_CONSTANT_VALUE),
			temperature ? 5 : 50, KOR::Unit(temperature ? "C" : "%"));
	}
	p.m_init.m_interval.setStartEnd(0, days, KOR::Unit("d"));
	tightenTolerances(p);
}


/*! The example wall with its tabulated climate held over each hour (no interpolation), the
	simulation period 'days' long and the tolerances tightened; the outdoor temperature from
	'outdoorTemperatureFile' when given.
*/
inline void makeHeld(HYGRION::Project & p, double days, const std::string & outdoorTemperatureFile = std::string()) {
	for (HYGRION::ClimateCond & cc : p.m_conditions.m_ccList) {
		cc.m_flag[HYGRION::ClimateCond::F_USE_INTERPOLATION].set(
			HYGRION::KeywordList::Keyword("ClimateCond::flag_t", HYGRION::ClimateCond::F_USE_INTERPOLATION), "false");
	}
	if (!outdoorTemperatureFile.empty())
		p.m_conditions.m_ccList[0].m_filename = KOR::Path(outdoorTemperatureFile);
	p.m_init.m_interval.setStartEnd(0, days, KOR::Unit("d"));
	tightenTolerances(p);
}


/*! The first value of every row of an output file, with its time points. */
inline std::pair<std::vector<double>, std::vector<double> > outputSeries(const std::string & file) {
	RESFILE::ResFile f;
	f.read(KOR::Path(file), false, nullptr);
	return std::make_pair(f.m_timepoints, f.dataVector());
}


/*! One run of an FMU: the value of every variable at every communication point. */
struct CoSimulation {
	/*! Value references of the inputs, in order of the climate files they are fed from. */
	std::vector<fmi2ValueReference>	m_inputs;
	/*! Value references of the outputs to read. */
	std::vector<fmi2ValueReference>	m_outputs;
	/*! Per communication point k (time k x step), the output values read. */
	std::vector<std::vector<double> >	m_values;
};


/*! Runs the instance 'c', which is in the initialisation mode, hourly for 'steps' hours in the
	order of a co-simulation master: the inputs of hour 0 (the held values of 'climates' at 0 h
	plus 'shift[i]') are set, the initialisation ends and the outputs are read; then, hour by
	hour, the instance steps from k h to k+1 h, the outputs are read (those at k+1 h with the
	inputs of the step) and the inputs of hour k+1 are set. Stops with a test failure at the first
	call that does not return fmi2OK.
*/
inline void runHourly(FmuMaster & fmu, fmi2Component c, CoSimulation & run, const std::vector<HeldClimate> & climates,
					  const std::vector<double> & shift, unsigned int steps)
{
	run.m_values.clear();
	std::vector<double> inputs(run.m_inputs.size());
	std::vector<double> outputs(run.m_outputs.size());
	const auto setInputs = [&](double t) {
		for (std::size_t i = 0; i < inputs.size(); ++i)
			inputs[i] = climates[i].value(t) + shift[i];
		ASSERT_EQ(fmu.setReal(c, run.m_inputs.data(), inputs.size(), inputs.data()), fmi2OK) << "at " << t << " s\n"
			<< fmu.allMessages();
	};
	ASSERT_NO_FATAL_FAILURE(setInputs(0));
	ASSERT_EQ(fmu.exitInitializationMode(c), fmi2OK) << fmu.allMessages();
	for (unsigned int k = 0; k <= steps; ++k) {
		const double t = 3600.0 * k;
		if (k > 0) {
			ASSERT_EQ(fmu.doStep(c, t - 3600, 3600, fmi2True), fmi2OK) << "at " << t << " s\n" << fmu.allMessages();
		}
		ASSERT_EQ(fmu.getReal(c, run.m_outputs.data(), outputs.size(), outputs.data()), fmi2OK) << "at " << t << " s\n"
			<< fmu.allMessages();
		run.m_values.push_back(outputs);
		if (k > 0) {
			ASSERT_NO_FATAL_FAILURE(setInputs(t));
		}
	}
}

} // namespace test

#endif // FmuTestSupportH
