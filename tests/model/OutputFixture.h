#ifndef OutputFixtureH
#define OutputFixtureH

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <HYGRION_Interval.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>

#include <RESFILE_ResFile.h>

#include <HM_ModelImpl.h>

#include "EvaluationFixture.h"
#include "ResultRows.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

/*! Helpers of the output tests: output definitions and grids, a model of the evaluation
	stand-ins with outputs, the rows of written files and restart files.
*/
namespace test {

/*! An output grid with one open-ended interval from 'start' with the given step (both in h). */
inline HYGRION::OutputGrid outputGrid(const std::string & name, double stepHours, double startHours = 0) {
	HYGRION::OutputGrid grid;
	grid.m_name = name;
	HYGRION::Interval interval;
	interval.setStartDuration(startHours, 0, KOR::Unit("h"));
	interval.m_para[HYGRION::Interval::P_STEPSIZE] = KOR::Parameter("StepSize", stepHours, "h");
	grid.m_intervals.push_back(interval);
	return grid;
}

/*! An output definition on grid 'gridName'. */
inline HYGRION::OutputFile outputDefinition(const std::string & name, const std::string & quantity,
											HYGRION::OutputFile::space_type_t space,
											HYGRION::OutputFile::time_type_t time,
											const std::string & gridName = "Hourly", const std::string & unit = "")
{
	HYGRION::OutputFile o;
	o.m_name = name;
	o.m_quantity = quantity;
	o.m_spaceType = space;
	o.m_timeType = time;
	o.m_gridName = gridName;
	o.m_valueUnit = unit;
	return o;
}

/*! What an output model is made of: grid columns and rows, outputs, grids, assignments. */
struct OutputProject {
	unsigned int						nx = 2;
	unsigned int						ny = 1;
	std::vector<HYGRION::OutputGrid>	grids{outputGrid("Hourly", 1)};
	std::vector<HYGRION::OutputFile>	outputs;
	/*! Output assignments: location, reference name and range (i1, j1, i2, j2; k 0). */
	struct Where {
		HYGRION::Assignment::location_t	location;
		std::string						name;
		unsigned int					i1, j1, i2, j2;
	};
	std::vector<Where>					assignments;

	/*! An output at location Element of the cells (i1, j1) - (i2, j2). */
	OutputProject & add(const HYGRION::OutputFile & o, unsigned int i1 = 0, unsigned int j1 = 0,
						unsigned int i2 = 0, unsigned int j2 = 0,
						HYGRION::Assignment::location_t location = HYGRION::Assignment::SL_ELEMENT)
	{
		outputs.push_back(o);
		assignments.push_back(Where{location, o.m_name, i1, j1, i2, j2});
		return *this;
	}
};


/*! Sets up the evaluation stand-in model of the project (see setupPhysicsModel) in the directory
	set "<dir>/out" with project directory 'dir' and project file "wall.h6p", with the outputs,
	grids and their links, up to the data storage; the statistics are set up too (the feedback
	is needed by cacheOutputs). The output set-up itself is left to the caller.
*/
inline void setupOutputModel(HYGRION_MODEL::ModelImpl & m, Physics & p, const OutputProject & project,
							 const std::string & dir)
{
	m.m_dirs.create(dir, "out");
	m.m_projectFileName = "wall.h6p";
	HYGRION::Outputs & outputs = m.m_project.m_outputs;
	outputs.m_grids = project.grids;
	outputs.m_outputDefinitions = project.outputs;
	for (HYGRION::OutputFile & o : outputs.m_outputDefinitions)
		o.assignGrid(outputs.m_grids);
	for (const OutputProject::Where & w : project.assignments)
		assign(m, HYGRION::Assignment::ST_OUTPUT, w.location, w.name, w.i1, w.j1, 0, w.i2, w.j2, 0);
	setupPhysicsModel(m, p, project.nx, project.ny, {}, m.m_dirs.m_resultsDir.str());
	m.setupStatistics(false);
}


/*! Checks that the example wall's energy and moisture balances close over its hourly year: the
	change of the space-integrated content equals the time-integrated gains across both surfaces
	within 1e-3 of the gross exchange (the hourly sum of both surface flux densities' magnitudes;
	cells of 1 m2 face area). 'results' is the results folder with a slash at its end. Returns,
	per balance ("energy", "moisture"), the relative imbalance.
*/
inline std::vector<std::pair<std::string, double> > expectExampleYearBalancesClose(const std::string & results) {
	struct Balance {
		const char *	name;
		const char *	content;
		const char *	gainOut;
		const char *	gainIn;
		const char *	fluxOut;
		const char *	fluxIn;
	};
	std::vector<std::pair<std::string, double> > imbalances;
	for (const Balance & b : {Balance{"energy", "Energy", "HeatGainOutside", "HeatGainInside", "HeatFluxOutside",
									  "HeatFluxInside"},
							  Balance{"moisture", "Moisture", "MoistureGainOutside", "MoistureGainInside",
									  "MoistureFluxOutside", "MoistureFluxInside"}})
	{
		SCOPED_TRACE(b.name);
		const Rows content = readRows(results + b.content + ".h6o");
		const Rows gainOut = readRows(results + b.gainOut + ".h6o");
		const Rows gainIn = readRows(results + b.gainIn + ".h6o");
		const Rows fluxOut = readRows(results + b.fluxOut + ".h6o");
		const Rows fluxIn = readRows(results + b.fluxIn + ".h6o");
		EXPECT_EQ(content.times.size(), 365u * 24 + 1);
		bool sameTimes = true;
		for (const Rows * r : {&gainOut, &gainIn, &fluxOut, &fluxIn}) {
			EXPECT_EQ(r->times, content.times);
			sameTimes = sameTimes && r->times == content.times;
		}
		if (content.times.size() < 2 || !sameTimes)
			continue;
		const double stored = content.values.back()[0] - content.values.front()[0];
		const double inflow = gainOut.values.back()[0] - gainOut.values.front()[0] + gainIn.values.back()[0]
							  - gainIn.values.front()[0];
		double gross = 0;
		for (std::size_t i = 1; i < content.times.size(); ++i)
			gross += (std::fabs(fluxOut.values[i][0]) + std::fabs(fluxIn.values[i][0])) * 3600;
		EXPECT_GT(gross, 0);
		EXPECT_LT(std::fabs(stored - inflow), 1e-3 * gross)
			<< "stored " << stored << ", inflow " << inflow << ", gross " << gross << ", relative "
			<< (stored - inflow) / gross;
		imbalances.emplace_back(b.name, (stored - inflow) / gross);
	}
	return imbalances;
}

/*! The header of an output file. */
inline std::unique_ptr<RESFILE::ResFile> readHeader(const std::string & path) {
	std::unique_ptr<RESFILE::ResFile> f(new RESFILE::ResFile);
	f->read(KOR::Path(path), true, nullptr);
	return f;
}

/*! A restart file of blocks at the given model times, each with 'count' values. */
inline std::string restartBlocks(const std::vector<double> & times, std::uint32_t count) {
	std::string bytes;
	for (double t : times) {
		bytes += f64(t);
		bytes += u32(count);
		for (std::uint32_t i = 0; i < count; ++i)
			bytes += f64(0.5 * i);
	}
	return bytes;
}

} // namespace test

#endif // OutputFixtureH
