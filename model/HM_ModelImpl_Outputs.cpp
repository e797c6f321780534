// Output set-up: the element and side sets of the output definitions, the output data records,
// the time aggregation state and the output files of interface model outputs.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include <HYGRION_KeywordList.h>

namespace HYGRION_MODEL {

namespace {

/*! The cell index of coordinate 'c' along the widths: the first cell whose upper end (plus
	1e-12) is not below c, so that a coordinate on a cell border belongs to the lower cell.
	False when there are no widths or c lies beyond their sum (or is not a number).
*/
bool cellOfCoordinate(const std::vector<double> & widths, double c, unsigned int & index) {
	// The tolerance absorbs the rounding of the running sum. With widths 0.1, 0.2 and 0.3, c = 0.1
	// gives index 0 and c = 0.3 gives index 1.
	double sum = 0;
	for (std::size_t i = 0; i < widths.size(); ++i) {
		sum += widths[i];
		if (sum + 1e-12 >= c) {
			index = static_cast<unsigned int>(i);
			return true;
		}
	}
	return false;
}

} // namespace


// Turns the output assignments into the element or side numbers kept in each definition's
// m_objectIndexes. One call handles the sides of one orientation, while element numbers are
// inserted whatever the orientation; since the target is a set, repeated calls and overlapping
// assignments do not duplicate an entry.
void ModelImpl::assignOutputFiles(const KOR::matrix_3d<HYGRION::Element> & elements,
								  HYGRION::Side::Orientation orientation, const KOR::matrix_3d<HYGRION::Side> & sides)
{
	const char * const FUNC_ID = "[ModelImpl::assignOutputFiles]";

	// Indexed directly with the orientation, so the order of the texts has to follow the values of
	// the enum.
	static const char * const TITLES[] = {
		"Assigning output file definitions for vertical sides.\n",
		"Assigning output file definitions for horizontal sides.\n",
		"Assigning output file definitions for frontal sides.\n"
	};
	KOR::KOR_Message(TITLES[orientation], KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	// the locations whose sides lie in this orientation: lower and upper face
	HYGRION::Assignment::location_t lowerFace, upperFace;
	switch (orientation) {
		case HYGRION::Side::X :
			lowerFace = HYGRION::Assignment::SL_LEFT;
			upperFace = HYGRION::Assignment::SL_RIGHT;
			break;
		case HYGRION::Side::Y :
			lowerFace = HYGRION::Assignment::SL_BOTTOM;
			upperFace = HYGRION::Assignment::SL_TOP;
			break;
		default :
			lowerFace = HYGRION::Assignment::SL_BACK;
			upperFace = HYGRION::Assignment::SL_FRONT;
			break;
	}
	// Cell (i, j, k) has its lower side at the same indices and its upper side one further along
	// the orientation. Just one of the three offsets is 1, so the same loop serves all
	// orientations.
	const unsigned int di = orientation == HYGRION::Side::X ? 1 : 0;
	const unsigned int dj = orientation == HYGRION::Side::Y ? 1 : 0;
	const unsigned int dk = orientation == HYGRION::Side::Z ? 1 : 0;

	const HYGRION::Disc & disc = m_project.m_discretization;
	std::vector<HYGRION::OutputFile> & definitions = m_project.m_outputs.m_outputDefinitions;
	for (HYGRION::Assignment & a : m_project.m_assignments.m_assignmentList) {
		if (a.m_type != HYGRION::Assignment::ST_OUTPUT)
			continue;

		if (a.m_location == HYGRION::Assignment::SL_COORDINATE) {
			unsigned int ix = 0, iy = 0, iz = 0;
			if (!cellOfCoordinate(disc.m_xSteps.m_data, a.m_x, ix) || !cellOfCoordinate(disc.m_ySteps.m_data, a.m_y, iy)
				|| !cellOfCoordinate(disc.m_zSteps.m_data, a.m_z, iz))
			{
				throw KOR::Exception(KOR::FormatString("Output file assignment '%1' to coordinate [%2,%3,%4] is outside "
													   "of the defined geometry.")
									 .arg(a.m_referenceName).arg(a.m_x).arg(a.m_y).arg(a.m_z), FUNC_ID);
			}
			// The coordinate is replaced by a range of a single cell, stored in the project's
			// assignment itself, so the loops below need no separate path for coordinates.
			a.m_range.set(ix, iy, iz, ix, iy, iz);
		}

		// Names are compared exactly, including case, and the first definition with the name is
		// taken.
		std::vector<HYGRION::OutputFile>::iterator output =
			std::find_if(definitions.begin(), definitions.end(),
						 [&a](const HYGRION::OutputFile & o) { return o.m_name == a.m_referenceName; });
		if (output == definitions.end())
			throw KOR::Exception(KOR::FormatString("Output assignment refers to output file definition '%1', which "
												   "does not exist.").arg(a.m_referenceName), FUNC_ID);

		// The type decides below between element and side numbers. A name can exist under several
		// types; the first one found counts, and refusedOutputLocations() must choose in the same
		// way to report the same problems.
		KOR::Quantity::type_t type;
		try {
			type = m_quantityManager.firstQuantityWithName(output->m_quantity).m_type;
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Unkown or undefined quantity in output file '%1'")
								 .arg(output->m_name), FUNC_ID);
		}
		const std::string locationProblem = a.outputLocationProblem(type, output->m_quantity);
		if (!locationProblem.empty())
			throw KOR::Exception(locationProblem, FUNC_ID);

		// Element numbers suit quantities that live in a cell. A FLUX quantity lives on sides, so
		// an element location then means the sides around the cells.
		const bool elementNumbers = (a.m_location == HYGRION::Assignment::SL_ELEMENT
									 || a.m_location == HYGRION::Assignment::SL_COORDINATE)
									&& type != KOR::Quantity::FLUX;
		// A face location selects sides only in the call for its own orientation; in the other
		// calls both flags stay false. A flux on an element range sets both flags: cells 2 to 4
		// along x then insert sides 2 and 3, 3 and 4, 4 and 5, which the set merges to four sides.
		const bool lower = a.m_location == lowerFace || (!elementNumbers && a.m_location == HYGRION::Assignment::SL_ELEMENT);
		const bool upper = a.m_location == upperFace || (!elementNumbers && a.m_location == HYGRION::Assignment::SL_ELEMENT);
		std::set<int> & indexes = output->m_objectIndexes;
		const HYGRION::Range & r = a.m_range;
		// Both range ends are inclusive. With an upper end at the largest unsigned value the loop
		// condition could never become false, hence the explicit exits at the ends of the loops.
		for (unsigned int k = r.z1; k <= r.z2; ++k) {
			for (unsigned int i = r.x1; i <= r.x2; ++i) {
				for (unsigned int j = r.y1; j <= r.y2; ++j) {
					// numbers of cells without element and of dropped sides (all bits set) become -1
					if (elementNumbers) {
						indexes.insert(static_cast<int>(elements.at(i, j, k).m_n));
						continue;
					}
					if (lower)
						indexes.insert(static_cast<int>(sides.at(i, j, k).m_index));
					if (upper)
						indexes.insert(static_cast<int>(sides.at(i + di, j + dj, k + dk).m_index));
					if (j == std::numeric_limits<unsigned int>::max())
						break;
				}
				if (i == std::numeric_limits<unsigned int>::max())
					break;
			}
			if (k == std::numeric_limits<unsigned int>::max())
				break;
		}
		// Removes the one entry that all unused cells and sides share. If nothing else was
		// selected the set is empty, which setupOutputs() rejects with an exception.
		indexes.erase(-1);
	}
}


// Makes the location check of assignOutputFiles() ahead of a run: it works on the given project
// with its own quantity manager, needs no element or side numbers, and collects the problems as
// pairs of output name and reason instead of throwing at the first.
std::vector<std::pair<std::string, std::string> > ModelImpl::refusedOutputLocations(const HYGRION::Project & project,
																						const KOR::Path * quantityFile)
{
	KOR::QuantityManager quantities;
	readQuantityDefinitions(quantities, quantityFile);
	const std::vector<HYGRION::OutputFile> & definitions = project.m_outputs.m_outputDefinitions;
	std::vector<std::pair<std::string, std::string> > refused;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
		if (a.m_type != HYGRION::Assignment::ST_OUTPUT)
			continue;
		const auto output = std::find_if(definitions.begin(), definitions.end(),
										 [&a](const HYGRION::OutputFile & o) { return o.m_name == a.m_referenceName; });
		// Missing definitions and unknown quantities are errors of another kind, which
		// assignOutputFiles() reports itself. Leaving them out here also ensures that
		// firstQuantityWithName() has something to find.
		if (output == definitions.end() || quantities.quantitiesWithName(output->m_quantity).empty())
			continue;
		// the type as assignOutputFiles() looks it up
		const std::string problem = a.outputLocationProblem(quantities.firstQuantityWithName(output->m_quantity).m_type,
															output->m_quantity);
		// An output may have several assignments; only its first problem is kept, so each name
		// occurs at most once in the result.
		const bool told = std::any_of(refused.begin(), refused.end(), [&](const std::pair<std::string, std::string> & r) {
			return r.first == output->m_name;
		});
		if (!problem.empty() && !told)
			refused.emplace_back(output->m_name, problem);
	}
	return refused;
}


// Rejects step sizes with which the output times would stand still or become too many to count.
// Only the part of an interval inside the simulation is judged, so a long interval is not refused
// for steps that are never reached.
void ModelImpl::checkOutputGridSteps(const HYGRION::OutputGrid & grid) const {
	const char * const FUNC_ID = "[ModelImpl::checkOutputGridSteps]";
	// the part of the output time axis that the simulation covers
	const HYGRION::Interval & period = m_project.m_init.m_interval;
	const double start = period.m_para[HYGRION::Interval::P_START].value;
	// tEnd() counts from the start of the simulation, whereas grid times include the start offset,
	// as the times written by writeCurrentOutputs() do.
	const double end = start + tEnd();
	// the output grid counts the steps of an interval in 32 bits
	const double MAX_STEPS = 4294967295.0;
	for (std::size_t n = 0; n < grid.m_intervals.size(); ++n) {
		const HYGRION::Interval & interval = grid.m_intervals[n];
		const KOR::Parameter & step = interval.m_para[HYGRION::Interval::P_STEPSIZE];
		const double s = interval.m_para[HYGRION::Interval::P_START].value;
		const double e = interval.endTime();
		// Checked first because a NaN makes the comparisons below false and would slip past the
		// test for intervals after the end.
		if (!std::isfinite(step.value) || !std::isfinite(s))
			throw KOR::Exception(KOR::FormatString("Interval #%1 of output grid '%2': %3 is %4, not a finite number.")
								 .arg(static_cast<unsigned long>(n + 1)).arg(grid.m_name)
								 .arg(std::isfinite(step.value) ? "Start" : "StepSize")
								 .arg(std::isfinite(step.value) ? interval.m_para[HYGRION::Interval::P_START].toString(true)
																: step.toString(true)), FUNC_ID);
		// intervals after the end of the simulation are never reached
		if (s > end)
			continue;
		// The latest output time reached in this interval, never before its start: an interval
		// from 0 to 100 s in a simulation ending at 60 s gives 60.
		const double last = std::max(s, std::min(e, end));
		// The negated comparison also catches zero and negative steps. The second test finds steps
		// lost in rounding: at 1e9 s a step of 1e-8 s leaves the double unchanged. It is made at
		// the latest time, where the spacing of doubles is widest.
		if (!(step.value > 0) || !(last + step.value > last))
			throw KOR::Exception(KOR::FormatString("Interval #%1 of output grid '%2': StepSize %3 does not advance the "
												   "output time %4 s.").arg(static_cast<unsigned long>(n + 1))
								 .arg(grid.m_name).arg(step.toString(true)).arg(last), FUNC_ID);
		// Kept as a double, since the count may exceed 32 bits: 3600 s in steps of 1e-7 s give
		// 3.6e10, far above the limit.
		const double steps = (last - s) / step.value;
		if (steps > MAX_STEPS)
			throw KOR::Exception(KOR::FormatString("Interval #%1 of output grid '%2': StepSize %3 gives %4 output times "
												   "within the simulation, more than the limit of %5.")
								 .arg(static_cast<unsigned long>(n + 1)).arg(grid.m_name).arg(step.toString(true))
								 .arg(steps).arg(MAX_STEPS, 0, 'f', 0), FUNC_ID);
	}
}


// Builds the output records in dependent steps: grids, one record per definition, geometry and
// file descriptions, then the aggregation state sized from them, and finally the interface
// outputs. assignOutputFiles() must have filled the object sets before.
void ModelImpl::setupOutputs(bool /*restart*/) {
	const char * const FUNC_ID = "[ModelImpl::setupOutputs]";

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Creating/opening output files\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	HYGRION::Outputs & outputs = m_project.m_outputs;
	for (HYGRION::OutputGrid & grid : outputs.m_grids) {
		grid.setupIntervals();
		checkOutputGridSteps(grid);
	}

	const std::vector<HYGRION::OutputFile> & definitions = outputs.m_outputDefinitions;
	for (const HYGRION::OutputFile & o : definitions)
		if (o.m_objectIndexes.empty())
			throw KOR::Exception(KOR::FormatString("Output file definition '%1' is not assigned to valid and used "
												   "sides/elements. Possibly the output was assigned to a side that has "
												   "no interface assigned (hence this side would be adiabat/tight). "
												   "Consequently, the side was removed and flux outputs may not be "
												   "defined, there.").arg(o.m_name), FUNC_ID);
	m_nOutputFiles = static_cast<unsigned int>(definitions.size());

	// Emptied first so that a repeated set-up starts from fresh records; resize() alone would keep
	// the existing ones.
	m_outputFileData.clear();
	m_outputFileData.resize(definitions.size());
	m_postStep = PostStepEvaluation();
	// Record i belongs to definition i. The writing and copying routines use one index for both
	// lists, so neither may be reordered or shortened on its own later.
	for (std::size_t i = 0; i < definitions.size(); ++i) {
		OutputFileData & d = m_outputFileData[i];
		d.m_resFile.reset(new RESFILE::ResFile);
		d.m_timeType = definitions[i].m_timeType;
	}

	// the files themselves are written by openOutputFiles() once the whole set-up has passed
	std::string geoFileName;
	unsigned int geoFileHash = 0;
	// The geometry file comes first because its name and hash go into the result files. Both calls
	// must precede the aggregation part, which reads the number of values and the quantity type of
	// each record.
	createGeometryFile(geoFileName, geoFileHash);
	createResFileFiles(geoFileName, geoFileHash);

	// time aggregation
	m_computeIntegralOutputs = false;
	std::size_t columnCapacity = m_currentOutputValues.m_data.size();
	for (OutputFileData & d : m_outputFileData) {
		if (d.m_resFile == nullptr)
			continue;
		columnCapacity = std::max<std::size_t>(columnCapacity, d.m_resFile->m_nValues);
		if (d.m_timeType == HYGRION::OutputFile::TIME_NONE)
			continue;
		// The flag is still false only for the first aggregated output, so the message appears
		// once.
		if (!m_computeIntegralOutputs)
			KOR::KOR_Message(KOR::FormatString("Enabling computation of integral/min/max outputs because of output file "
											   "'%1'. Note: this requires some additional computation after each step.\n")
							 .arg(d.m_resFile->m_filename), KOR::MSG_PROGRESS, FUNC_ID, 1);
		const std::size_t columns = d.m_resFile->m_nValues;
		// Doubles as the storage of the running minimum or maximum, depending on the time type.
		d.m_integral.assign(columns, 0.0);
		d.m_integralAtLastOutput.assign(columns, 0.0);
		d.m_lastValues.assign(columns, 0.0);
		if (columns != 0) {
			// Extremes start at the opposite end of the number range, so the first real value
			// replaces them. lowest() is needed for the maximum, as min() is the smallest positive
			// double and would hide negative values.
			if (d.m_timeType == HYGRION::OutputFile::TIME_MAX) {
				d.m_integral.assign(columns, std::numeric_limits<double>::lowest());
				d.m_lastValues.assign(columns, std::numeric_limits<double>::lowest());
			}
			else if (d.m_timeType == HYGRION::OutputFile::TIME_MIN) {
				d.m_integral.assign(columns, std::numeric_limits<double>::max());
				d.m_lastValues.assign(columns, std::numeric_limits<double>::max());
			}
		}
		// Limited to integrals and means of fluxes. Other aggregated outputs take the trapezoid
		// path in interpolateOutputQuantities(), or keep a running extreme.
		d.m_integratorQuadrature = (d.m_timeType == HYGRION::OutputFile::TIME_INTEGRAL
									 || d.m_timeType == HYGRION::OutputFile::TIME_MEAN)
								   && (d.m_quantityType == KOR::Quantity::FLUX
									   || d.m_quantityType == KOR::Quantity::BCFLUX);
		// Room for the integrals of all columns at TIME_QUADRATURE_MAX_ORDER + 1 step ends, which
		// the interpolation polynomial passes through. Allocated here because nothing may be
		// allocated during the run.
		if (d.m_integratorQuadrature)
			d.m_integralHistory.assign(columns * (TIME_QUADRATURE_MAX_ORDER + 1), 0.0);
		else
			d.m_integralHistory.clear();
		// While this is false, updateOutputDataForWriting() writes the current values, so the
		// start values of the extremes do not reach the file.
		d.m_extremeUpdated = false;
		// A mean written at t0() replaces this by the current time, from which the next mean is
		// counted: with rows at 0 and 3600 s and an integral grown from 0 to 7200, the second row
		// holds 2.
		d.m_lastOutputTime = -1.0;
		m_computeIntegralOutputs = true;
	}
	// the values of any output fit without growing the storage while the run goes on
	m_currentOutputValues.m_data.reserve(columnCapacity);

	// interface model outputs
	const HYGRION::Init & init = m_project.m_init;
	std::vector<HYGRION::Interface> & interfaces = m_project.m_conditions.m_interfaceList;
	m_outputAuxiliaryModelData.clear();
	for (std::size_t n = 0; n < interfaces.size(); ++n) {
		const HYGRION::Interface & iface = interfaces[n];
		if (iface.m_modelData == nullptr || iface.m_modelData->m_boundaryCond == nullptr)
			continue;
		const HYGRION::BoundaryCond & bc = *iface.m_modelData->m_boundaryCond;
		// The number o selects the switch, the keyword, the description and the unit alike, and is
		// kept in the record to pick the value at writing time.
		for (int o = 0; o < HYGRION::BoundaryCond::NUM_O; ++o) {
			if (!bc.m_outputs[o].isEnabled())
				continue;
			const char * const category = "BoundaryCond::output_t";
			const std::string name = KOR::FormatString("%1 - %2").arg(iface.m_name)
									 .arg(HYGRION::KeywordList::Keyword(category, o)).str();
			std::unique_ptr<RESFILE::ResFile> file(new RESFILE::ResFile);
			try {
				// the interface name becomes part of a file name: it must be one
				const std::string reason = HYGRION::OutputFile::invalidNameReason(name);
				if (!reason.empty())
					throw KOR::Exception(KOR::FormatString("Invalid output name '%1': %2.").arg(name).arg(reason),
										 FUNC_ID);
				file->m_startYear = init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;
				file->m_isBinary = outputs.m_binaryFormat.isEnabled();
				file->m_filename = m_dirs.m_resultsDir / name;
				// Called after m_isBinary is set, and the names to compare with are built below
				// with the same flag, so that the comparison is between final file names.
				file->adjustFileName();
				// no other output may write the same file
				for (std::size_t i = 0; i < definitions.size(); ++i) {
					RESFILE::ResFile other;
					other.m_isBinary = file->m_isBinary;
					other.m_filename = m_dirs.m_resultsDir / definitions[i].m_name;
					other.adjustFileName();
					if (other.m_filename == file->m_filename)
						throw KOR::Exception(KOR::FormatString("Outputs '%1' and '%2' would write the same output file.")
											 .arg(definitions[i].m_name).arg(name), FUNC_ID);
				}
				// Two interfaces of the same name with the same output enabled end here, because
				// the file name is made of just these two parts.
				for (const OutputAuxiliaryModelData & other : m_outputAuxiliaryModelData)
					if (other.m_resFile->m_filename == file->m_filename)
						throw KOR::Exception(KOR::FormatString("Outputs '%1' and '%2' would write the same output file.")
											 .arg(other.m_name).arg(name), FUNC_ID);
				file->m_projectFileName = m_projectFileName;
				file->m_quantity = HYGRION::KeywordList::Description(category, o);
				file->m_valueUnit = HYGRION::KeywordList::Unit(category, o);
				file->m_type = RESFILE::ResFile::FIELD;
				file->m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
				file->m_timeType = RESFILE::ResFile::TIME_NONE;
				file->m_timeUnit = outputs.m_timeUnit.name();
				file->m_precision = outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value;
				file->m_geoFileName = KOR::Path(geoFileName);
				file->m_geoFileHash = geoFileHash;
				// A row holds one value under object number 0; the value comes from the interface
				// model, not from an element or side.
				file->m_nums.assign(1, 0);
				file->m_nValues = 1;
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatString("Error opening/creating output file #%1, '%2'.")
									 .arg(static_cast<unsigned long>(n)).arg(name), FUNC_ID);
			}
			OutputAuxiliaryModelData record;
			record.m_name = name;
			record.m_resFile = std::move(file);
			// Points into the project's interface list, so that list must not grow or be
			// reassigned while the records are in use. writeCurrentOutputs() follows this pointer
			// to m_modelData without a check, relying on the test at the top of this loop.
			record.m_interface = &iface;
			record.m_output = o;
			m_outputAuxiliaryModelData.push_back(std::move(record));
		}
	}

	// The exact value -1 means that no step has been completed; interpolateOutputQuantities() then
	// applies no trapezoid correction.
	m_lastStepTime = -1.0;
	m_stepStartValuesKnown = false;
	m_stepOrder = 0;
	// With no step ends known, the polynomial interpolation stays off until more of them exist
	// than the order of the formula: order 2 needs at least three.
	m_stepEndsKnown = 0;
	m_stepEndSlot = 0;
	m_lastQuadrature = TimeQuadratureStep();
}

} // namespace HYGRION_MODEL
