#ifndef OutputFixtureH
#define OutputFixtureH

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <HYGRION_Interval.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>

#include <RESFILE_ResFile.h>

#include <HM_ModelImpl.h>

#include "EvaluationFixture.h"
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


/*! The rows of an output file as read back: times in s and values. */
struct Rows {
	std::vector<double>					times;
	std::vector<std::vector<double> >	values;
};

inline Rows readRows(const std::string & path) {
	RESFILE::ResFile f;
	f.read(KOR::Path(path), false, nullptr);
	Rows r;
	r.times = f.m_timepoints;
	for (unsigned int i = 0; i < f.m_timepoints.size(); ++i) {
		const double * row = f.data(i);
		r.values.push_back(row == nullptr ? std::vector<double>() : std::vector<double>(row, row + f.m_nValues));
	}
	return r;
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
