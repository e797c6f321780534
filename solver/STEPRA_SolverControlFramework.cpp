#include "STEPRA_SolverControlFramework.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include <omp.h>

#include <sundials/sundials_version.h>
#include <SuiteSparse_config.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Time.h>

#include "STEPRA_IntegratorADI.h"
#include "STEPRA_IntegratorErrorControlled.h"
#include "STEPRA_IntegratorExplicitEuler.h"
#include "STEPRA_IntegratorInterface.h"
#include "STEPRA_IntegratorRungeKutta45.h"
#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_JacobianInterface.h"
#include "STEPRA_LESADIDirect.h"
#include "STEPRA_LESDense.h"
#include "STEPRA_LESInterface.h"
#include "STEPRA_ModelInterface.h"
#include "STEPRA_OutputScheduler.h"
#include "STEPRA_PrecondInterface.h"
#include "STEPRA_RestartChecksums.h"
#include "STEPRA_Statistics.h"
#include "sundials_timer.h"

namespace STEPRA {

namespace {

/*! Version of the solver framework. */
const char * const FRAMEWORK_VERSION = "1.1.0";

/*! Bytes of a restart block head: the time and the count. */
const std::uint64_t BLOCK_HEAD_SIZE = sizeof(double) + sizeof(std::uint32_t);

/*! Writes an error message of the restart file reader (no function id, every level);
	returns false.
*/
bool readError(const std::string & text) {
	KOR::KOR_Message(text, KOR::MSG_ERROR, nullptr, -1);
	return false;
}


/*! Reads the time and the count of a block head. */
bool readBlockHead(std::istream & in, double & t, std::uint32_t & count) {
	in.read(reinterpret_cast<char *>(&t), sizeof(t));
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	return static_cast<bool>(in);
}


/*! Reads 'count' doubles into y. */
bool readBlockData(std::istream & in, double * y, std::uint32_t count) {
	in.read(reinterpret_cast<char *>(y), static_cast<std::streamsize>(sizeof(double) * count));
	return static_cast<bool>(in);
}


/*! The size of the open file in bytes (0 when it cannot be determined); the read position is
	put back to the start.
*/
std::uint64_t streamSize(std::istream & in) {
	in.seekg(0, std::ios_base::end);
	const std::streamoff size = in.tellg();
	in.clear();
	in.seekg(0, std::ios_base::beg);
	return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}


/*! Copies the first 'bytes' bytes of 'in' to 'out'; sets the fail bit of 'out' when they cannot
	be read.
*/
void copyBytes(std::istream & in, std::uint64_t bytes, std::ostream & out) {
	in.clear();
	in.seekg(0, std::ios_base::beg);
	char buffer[65536];
	while (bytes > 0 && in && out) {
		const std::streamsize chunk = static_cast<std::streamsize>(std::min<std::uint64_t>(bytes, sizeof(buffer)));
		in.read(buffer, chunk);
		if (in.gcount() != chunk)
			break;
		out.write(buffer, chunk);
		bytes -= static_cast<std::uint64_t>(chunk);
	}
	if (bytes > 0)
		out.setstate(std::ios_base::failbit);
}


/*! The layout of a restart file: the count of the first block, the number of blocks and the
	check sum of every block.
*/
struct RestartLayout {
	std::uint32_t	m_count = 0;
	std::uint64_t	m_blockSize = 0;
	std::uint64_t	m_blockCount = 0;
	/*! The time of the first block. */
	double			m_firstTime = 0;
	/*! The check sums of the blocks, in order. */
	std::vector<std::uint64_t>	m_checksums;
	/*! What to tell a run that continues from the file (a project condition changed since the
		check point, a file that names no project).
	*/
	std::vector<std::string>	m_notes;
	/*! Why the file was refused, when it was. */
	SolverControlFramework::RestartRefusal	m_refusal = SolverControlFramework::RR_None;
	/*! For a file of a project of another layout: the parts that differ. */
	std::vector<std::string>	m_differingLayout;
};


/*! The simulation period a block's time must lie in. */
struct Period {
	double m_t0;
	double m_tEnd;
};


const char * const FIRST_BLOCK_TEXT = "Failed to read first block in restart file.";


/*! The lines that say that block i (counted from 0) is damaged and why: "Failed to read first
	block in restart file." in front of the damage of the first block.
*/
std::vector<std::string> damaged(std::uint64_t i, const std::string & why) {
	std::vector<std::string> lines;
	if (i == 0)
		lines.push_back(FIRST_BLOCK_TEXT);
	lines.push_back(KOR::FormatString("Restart data damaged in block %1: %2.").arg(static_cast<unsigned long long>(i + 1))
					.arg(why).str());
	return lines;
}


/*! The reason why a block's time t cannot be continued from: no finite number inside the
	simulation period. Empty when it can.
*/
std::string timeOutsideReason(const KOR::Path & file, double t, const Period & period) {
	if (std::isfinite(t) && t >= period.m_t0 && t <= period.m_tEnd)
		return std::string();
	return KOR::FormatString("Restart file '%1': the time of the block, %2 s, is not a time of the simulation "
		"period from %3 s to %4 s.").arg(file).arg(t).arg(period.m_t0).arg(period.m_tEnd).str();
}


/*! The lines that compare the project of a restart file, as its check sums give it, with the
	model's fingerprint 'current': a line of refusal when the layouts differ (returned), else
	notes for the continued run in 'layout' (the conditions changed since, or a file that names
	no project). Nothing when the model gives no fingerprint.
*/
std::vector<std::string> compareFingerprints(const KOR::Path & file, const RestartChecksums & stored,
											 RestartChecksums::ReadResult sums, const RestartFingerprint * current,
											 RestartLayout & layout)
{
	if (current == nullptr || current->empty())
		return std::vector<std::string>();
	if (sums == RestartChecksums::RCR_Missing) {
		// what can be checked is: the count of the blocks against the model (by the caller)
		layout.m_notes.push_back(KOR::FormatString("Restart file '%1' has no check sum file beside it ('%2'): it cannot "
			"be checked that the file belongs to this project, nor that its blocks are undamaged; it is continued from "
			"without these checks.").arg(file).arg(RestartChecksums::pathOf(file)).str());
		return std::vector<std::string>();
	}
	if (sums != RestartChecksums::RCR_Read || stored.m_fingerprintState == RestartChecksums::FS_None) {
		layout.m_notes.push_back(KOR::FormatString("Restart file '%1' does not name the project it belongs to (it was "
			"written by an earlier version); it is continued from without that check.").arg(file).str());
		return std::vector<std::string>();
	}
	if (stored.m_fingerprintState == RestartChecksums::FS_OtherVersion) {
		layout.m_notes.push_back(KOR::FormatString("Restart file '%1' names its project in the form of another "
			"version; it is continued from without checking that it belongs to this project.").arg(file).str());
		return std::vector<std::string>();
	}
	const std::vector<std::string> differing = current->differingLayout(stored.m_fingerprint);
	if (!differing.empty()) {
		layout.m_refusal = SolverControlFramework::RR_ForeignProject;
		layout.m_differingLayout = differing;
		std::vector<std::string> lines = {KOR::FormatString("The restart file belongs to a project whose %1 differ.")
			.arg(RestartFingerprint::listText(differing)).str()};
		const std::vector<std::string> how = current->layoutDifferences(stored.m_fingerprint);
		lines.insert(lines.end(), how.begin(), how.end());
		return lines;
	}
	const std::vector<std::string> changed = current->changedConditions(stored.m_fingerprint);
	if (!changed.empty())
		layout.m_notes.push_back(KOR::FormatString("Since the check point of restart file '%1' these conditions have "
			"changed: %2. The run continues with them as they are now.").arg(file)
			.arg(RestartFingerprint::listText(changed)).str());
	return std::vector<std::string>();
}


/*! Opens a restart file and checks it whole before anything is read with it: the first block
	is whole, its count is 'expectedCount' (unless null), the file is a whole number of blocks
	of that length, every block gives the same count, the blocks' times are finite numbers
	(a time that is none is reported as outside 'period' when it is given) and increase, and,
	when the check sum file beside it exists, every block's check sum is stored there and the
	project it names has the layout of 'fingerprint' (unless null). Whether
	the blocks up to the one continued from lie in the simulation period is left to the caller
	(periodReason()): blocks after it may come from a run with a later end. Fills 'layout' with
	the check sums of all blocks and the notes for a continued run. Returns no
	lines when the file can be used, else the lines that say why not (a damaged block with the
	line "Restart data damaged in block %1: …").
*/
std::vector<std::string> openRestartFile(const KOR::Path & file, std::ifstream & in, const std::uint64_t * expectedCount,
										 const Period * period, const RestartFingerprint * fingerprint,
										 RestartLayout & layout)
{
	layout.m_notes.clear();
	layout.m_differingLayout.clear();
	layout.m_refusal = SolverControlFramework::RR_Damaged;
	// a folder, a pipe or a device is no restart file (and a pipe would block the reader)
	std::error_code ec;
	if (!std::filesystem::is_regular_file(file.osStr(), ec)
		|| !KOR::open_ifstream(in, file, std::ios_base::binary))
	{
		if (SolverControlFramework::holdsNoCheckPoint(file))
			layout.m_refusal = SolverControlFramework::RR_NoCheckPoint;
		return {KOR::FormatString("Cannot open restart file '%1' for reading.").arg(file).str()};
	}
	const std::uint64_t fileSize = streamSize(in);

	RestartChecksums stored;
	std::string sumsReason;
	const KOR::Path sumsFile = RestartChecksums::pathOf(file);
	const RestartChecksums::ReadResult sums = stored.read(sumsFile, sumsReason);
	if (sums == RestartChecksums::RCR_Damaged) {
		layout.m_refusal = SolverControlFramework::RR_Unverifiable;
		return {KOR::FormatString("Restart data cannot be verified: the check sum file '%1' is damaged (%2). A run "
			"continued with --restart goes on from the backup of the restart file when that passes every check; "
			"otherwise the run must start anew.").arg(sumsFile).arg(sumsReason).str()};
	}
	if (fileSize == 0) {
		layout.m_refusal = SolverControlFramework::RR_NoCheckPoint;
		return {FIRST_BLOCK_TEXT};
	}
	const std::vector<std::string> foreign = compareFingerprints(file, stored, sums, fingerprint, layout);
	if (!foreign.empty())
		return foreign;

	// the first block gives the length of all blocks; its count is checked against the file
	// size, the check sums and the model before anything is read with it
	double t = 0;
	std::uint32_t count = 0;
	if (!readBlockHead(in, t, count))
		return damaged(0, KOR::FormatString("the file ends after %1 bytes, inside the head of the block")
					   .arg(static_cast<unsigned long long>(fileSize)).str());
	const std::uint64_t blockSize = BLOCK_HEAD_SIZE + sizeof(double) * std::uint64_t(count);
	if (sums == RestartChecksums::RCR_Read && blockSize != stored.m_blockSize)
		return damaged(0, KOR::FormatString("its count of %1 values gives blocks of %2 bytes, the check sums are "
			"those of blocks of %3 bytes").arg(count).arg(static_cast<unsigned long long>(blockSize))
			.arg(static_cast<unsigned long long>(stored.m_blockSize)).str());
	if (blockSize > fileSize)
		return damaged(0, KOR::FormatString("the file ends after %1 of the block's %2 bytes")
					   .arg(static_cast<unsigned long long>(fileSize)).arg(static_cast<unsigned long long>(blockSize)).str());
	if (expectedCount != nullptr && count != *expectedCount) {
		layout.m_refusal = SolverControlFramework::RR_ModelMismatch;
		return {KOR::FormatString("Size mismatch between restart file (n = %1) and size returned by model (n = %2)")
			.arg(count).arg(static_cast<unsigned long long>(*expectedCount)).str()};
	}

	layout.m_count = count;
	layout.m_blockSize = blockSize;
	layout.m_blockCount = fileSize / blockSize;
	layout.m_checksums.clear();
	if (fileSize % blockSize != 0)
		return damaged(layout.m_blockCount, KOR::FormatString("the file ends after %1 of the block's %2 bytes")
					   .arg(static_cast<unsigned long long>(fileSize % blockSize))
					   .arg(static_cast<unsigned long long>(blockSize)).str());

	std::vector<std::uint64_t> storedSums = stored.m_sums;
	std::sort(storedSums.begin(), storedSums.end());
	std::vector<char> bytes(static_cast<std::size_t>(blockSize));
	double tBefore = 0;
	for (std::uint64_t i = 0; i < layout.m_blockCount; ++i) {
		in.clear();
		in.seekg(static_cast<std::streamoff>(i * blockSize), std::ios_base::beg);
		if (!in.read(bytes.data(), static_cast<std::streamsize>(blockSize)))
			return damaged(i, "it cannot be read");
		std::uint32_t c = 0;
		std::memcpy(&t, bytes.data(), sizeof(t));
		std::memcpy(&c, bytes.data() + sizeof(t), sizeof(c));
		const std::uint64_t checksum = restartBlockChecksum(bytes.data(), bytes.size());
		layout.m_checksums.push_back(checksum);
		if (sums == RestartChecksums::RCR_Read && !std::binary_search(storedSums.begin(), storedSums.end(), checksum))
			return damaged(i, KOR::FormatString("its check sum is not among those stored in '%1'").arg(sumsFile).str());
		if (c != count)
			return damaged(i, KOR::FormatString("it gives %1 values, the first block %2").arg(c).arg(count).str());
		if (!std::isfinite(t)) {
			if (period != nullptr)
				return {timeOutsideReason(file, t, *period)};
			return damaged(i, KOR::FormatString("its time is %1, not a finite number").arg(t).str());
		}
		if (i == 0)
			layout.m_firstTime = t;
		if (i > 0 && !(t > tBefore))
			return damaged(i, KOR::FormatString("its time, %1 s, does not follow the time of the block before it, %2 s")
						   .arg(t).arg(tBefore).str());
		tBefore = t;
	}
	in.clear();
	in.seekg(0, std::ios_base::beg);
	layout.m_refusal = SolverControlFramework::RR_None;
	return std::vector<std::string>();
}


/*! Why the blocks up to the one continued from, at time t, do not lie in the simulation
	period: the first block's time before its start, or t after its end. Empty when they do.
*/
std::string periodReason(const KOR::Path & file, const RestartLayout & layout, double t, const Period & period) {
	const std::string first = timeOutsideReason(file, layout.m_firstTime, period);
	return first.empty() ? timeOutsideReason(file, t, period) : first;
}


/*! Reads block i (counted from 0) of a file whose layout has been checked into t and y. */
bool readBlock(std::istream & in, const RestartLayout & layout, std::uint64_t i, double & t, double * y) {
	in.clear();
	in.seekg(static_cast<std::streamoff>(i * layout.m_blockSize), std::ios_base::beg);
	std::uint32_t count = 0;
	return readBlockHead(in, t, count) && readBlockData(in, y, count);
}


/*! Why a run cannot continue from block i (counted from 0) read from 'file' with time t, n
	state values and the model's data behind them in y (count values in all): a value that is
	not a finite number, or a state that 'model' (unless null) finds implausible. Empty when the
	block is fit to continue from. The block's time has been checked with the file.
*/
std::vector<std::string> unfitBlockReason(const KOR::Path & file, std::uint64_t i, double t, const double * y,
										  std::size_t n, std::size_t count, const ModelInterface * model)
{
	for (std::size_t v = 0; v < count; ++v) {
		if (std::isfinite(y[v]))
			continue;
		if (v < n)
			return {KOR::FormatString("Restart file '%1': state value #%2 of the block at t = %3 s is %4, not a finite "
				"number.").arg(file).arg(static_cast<unsigned long>(v)).arg(t).arg(y[v]).str()};
		return {KOR::FormatString("Restart file '%1': model data value #%2 of the block at t = %3 s is %4, not a finite "
			"number.").arg(file).arg(static_cast<unsigned long>(v - n)).arg(t).arg(y[v]).str()};
	}
	if (model != nullptr) {
		const std::string implausible = model->implausibleState(t, y);
		if (!implausible.empty())
			return damaged(i, implausible);
	}
	return std::vector<std::string>();
}


/*! An exception of the lines in order, each with 'functionId'. */
KOR::Exception linesException(const std::vector<std::string> & lines, const char * functionId) {
	KOR::Exception ex(lines.front(), functionId);
	for (std::size_t i = 1; i < lines.size(); ++i)
		ex = KOR::Exception(ex, lines[i], functionId);
	return ex;
}


/*! Writes each line as error message of the restart file reader; returns false. */
bool readErrors(const std::vector<std::string> & lines) {
	for (const std::string & line : lines)
		readError(line);
	return false;
}

/*! Removes a file that a new run leaves behind of an earlier one; a file that is there and
	cannot be removed gives a warning ('functionId').
*/
void removeFileOfEarlierRun(const KOR::Path & file, const char * functionId) {
	std::error_code ec;
	std::filesystem::remove(file.osStr(), ec);
	if (ec)
		KOR::KOR_Message(KOR::FormatString("Cannot remove file '%1' of an earlier run (%2).").arg(file).arg(ec.message()),
						 KOR::MSG_WARNING, functionId, 1);
}


/*! What a continued run expects of a restart file. */
struct Expectation {
	/*! Whether the model's count, period and plausibility are checked (else only the file and
		the fingerprint).
	*/
	bool						m_withModel = false;
	/*! The count of a block (the model's n + data count). */
	std::uint64_t				m_count = 0;
	/*! The model's state values in a block (the rest is its data). */
	std::size_t					m_n = 0;
	/*! The simulation period. */
	Period						m_period{0, 0};
	/*! The model that judges the state; null: none. */
	const ModelInterface *		m_model = nullptr;
	/*! The layout the project must have; null: not checked. */
	const RestartFingerprint *	m_fingerprint = nullptr;
};


/*! The expectation of a run of a model of n unknowns and dataCount doubles of data in the
	period [t0, tEnd]; its plausibility and fingerprint are those of 'model' (unless null).
*/
Expectation modelExpectation(std::size_t n, std::size_t dataCount, double t0, double tEnd, const ModelInterface * model) {
	Expectation expected;
	expected.m_withModel = true;
	expected.m_count = std::uint64_t(n) + dataCount;
	expected.m_n = n;
	expected.m_period = Period{t0, tEnd};
	expected.m_model = model;
	if (model != nullptr) {
		const RestartFingerprint * fingerprint = model->restartFingerprint();
		if (fingerprint != nullptr && !fingerprint->empty())
			expected.m_fingerprint = fingerprint;
	}
	return expected;
}


/*! Reads the last block of 'file' into t and y after checking the file whole as 'expected'
	says; false with the lines that say why not in 'reasons' (and the kind in 'layout').
*/
bool readLastBlock(const KOR::Path & file, const Expectation & expected, double & t, std::vector<double> & y,
				   RestartLayout & layout, std::vector<std::string> & reasons)
{
	std::ifstream in;
	reasons = openRestartFile(file, in, expected.m_withModel ? &expected.m_count : nullptr,
							  expected.m_withModel ? &expected.m_period : nullptr, expected.m_fingerprint, layout);
	if (!reasons.empty())
		return false;
	y.assign(layout.m_count, 0.0);
	if (!readBlock(in, layout, layout.m_blockCount - 1, t, y.data())) {
		layout.m_refusal = SolverControlFramework::RR_Damaged;
		reasons = {"Error reading last block in restart file."};
		return false;
	}
	if (expected.m_withModel) {
		const std::string outside = periodReason(file, layout, t, expected.m_period);
		if (!outside.empty()) {
			layout.m_refusal = SolverControlFramework::RR_ModelMismatch;
			reasons = {outside};
			return false;
		}
	}
	const std::size_t n = expected.m_withModel ? expected.m_n : layout.m_count;
	reasons = unfitBlockReason(file, layout.m_blockCount - 1, t, y.data(), n, layout.m_count, expected.m_model);
	if (!reasons.empty()) {
		layout.m_refusal = SolverControlFramework::RR_Damaged;
		return false;
	}
	return true;
}


/*! The choice of SolverControlFramework::selectRestartFile(): the file, else its backup. */
SolverControlFramework::RestartSelection select(const KOR::Path & file, const Expectation & expected) {
	SolverControlFramework::RestartSelection selection;
	RestartLayout layout;
	std::vector<std::string> reasons;
	if (readLastBlock(file, expected, selection.m_t, selection.m_y, layout, reasons)) {
		selection.m_ok = true;
		selection.m_file = file;
		selection.m_blockSize = layout.m_blockSize;
		selection.m_checksums = layout.m_checksums;
		selection.m_lines = layout.m_notes;
		return selection;
	}
	selection.m_refusal = layout.m_refusal;
	selection.m_differingLayout = layout.m_differingLayout;
	selection.m_lines = reasons;
	const KOR::Path backup = file + ".bak";
	std::error_code ec;
	if (!std::filesystem::exists(backup.osStr(), ec))
		return selection;
	RestartLayout backupLayout;
	std::vector<std::string> backupReasons;
	double t = 0;
	std::vector<double> y;
	if (!readLastBlock(backup, expected, t, y, backupLayout, backupReasons)) {
		if (selection.m_refusal == SolverControlFramework::RR_NoCheckPoint) {
			selection.m_refusal = backupLayout.m_refusal;
			selection.m_differingLayout = backupLayout.m_differingLayout;
		}
		selection.m_lines.push_back(KOR::FormatString("The backup '%1' cannot be continued from either:").arg(backup).str());
		selection.m_lines.insert(selection.m_lines.end(), backupReasons.begin(), backupReasons.end());
		return selection;
	}
	selection.m_ok = true;
	selection.m_file = backup;
	selection.m_fromBackup = true;
	selection.m_t = t;
	selection.m_y.swap(y);
	selection.m_blockSize = backupLayout.m_blockSize;
	selection.m_checksums = backupLayout.m_checksums;
	selection.m_lines.push_back(KOR::FormatString("Restart file '%1' is damaged or missing; continuing from the backup "
		"'%2' at t = %3 s.").arg(file).arg(backup).arg(t).str());
	selection.m_lines.insert(selection.m_lines.end(), backupLayout.m_notes.begin(), backupLayout.m_notes.end());
	return selection;
}

} // namespace


std::string format_time_difference(double seconds) {
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << std::fixed << std::setprecision(3) << std::right;
	if (seconds < 60)
		out << std::setw(6) << seconds << " s";
	else if (seconds < 3600)
		out << std::setw(6) << seconds / 60 << " min";
	else if (seconds < 86400)
		out << std::setw(6) << seconds / 3600 << " h";
	else if (seconds < 31536000)
		out << std::setw(6) << seconds / 86400 << " d";
	else
		out << std::setw(6) << seconds / 31536000 << " a";
	return out.str();
}


// *** Set-up ***

SolverControlFramework::SolverControlFramework(ModelInterface * model) {
	if (model != nullptr)
		setModel(model);
}


SolverControlFramework::~SolverControlFramework() {
	m_defaultIntegrator.reset();
	m_defaultLESSolver.reset();
	m_defaultOutputScheduler.reset();
}


void SolverControlFramework::setModel(ModelInterface * model) {
	const char * const FUNC_ID = "[SolverControlFramework::setModel]";
	m_integrator = nullptr;
	m_lesSolver = nullptr;
	m_precond = nullptr;
	m_jacobian = nullptr;
	m_outputScheduler = nullptr;
	m_defaultIntegrator.reset();
	m_defaultLESSolver.reset();
	m_defaultOutputScheduler.reset();

	m_model = model;
	if (model == nullptr)
		return;

	m_integrator = model->integratorInterface();
	if (m_integrator == nullptr)
		m_integrator = createDefaultIntegrator();

	m_lesSolver = model->lesInterface();
	// the ADI integrator solves with its own line solver, whatever the model offers
	if (IntegratorADI * adi = dynamic_cast<IntegratorADI *>(m_integrator))
		m_lesSolver = adi->lesSolver();
	const bool explicitIntegrator = dynamic_cast<IntegratorExplicitEuler *>(m_integrator) != nullptr
		|| dynamic_cast<IntegratorRungeKutta45 *>(m_integrator) != nullptr;
	if (explicitIntegrator) {
		if (m_lesSolver != nullptr)
			throw KOR::Exception("Providing LES solvers for explicit integrators is not needed and hence treated as an error.", FUNC_ID);
		KOR::KOR_Message("Explicit intergrators to not require LES solvers.\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	}
	else if (m_lesSolver == nullptr) {
		m_lesSolver = createDefaultLESSolver();
	}

	m_precond = model->preconditionerInterface();
	m_jacobian = model->jacobianInterface();

	m_outputScheduler = model->outputScheduler();
	if (m_outputScheduler == nullptr) {
		m_defaultOutputScheduler.reset(new OutputScheduler);
		m_outputScheduler = m_defaultOutputScheduler.get();
	}
}


IntegratorInterface * SolverControlFramework::createDefaultIntegrator() {
	m_defaultIntegrator.reset(new IntegratorSundialsCVODE);
	return m_defaultIntegrator.get();
}


LESInterface * SolverControlFramework::createDefaultLESSolver() {
	KOR::KOR_Message("Creating generic Dense LES solver.\n", KOR::MSG_PROGRESS, "[SolverControlFramework::setModel]", 2);
	m_defaultLESSolver.reset(new LESDense);
	return m_defaultLESSolver.get();
}


void SolverControlFramework::setRestartFile(const std::string & path, RestartFileMode mode) {
	m_restartFilePath = path;
	m_restartFileMode = mode;
	m_restartChecksumsKnown = false;
}


void SolverControlFramework::checkSolverObjects(const char * functionId, const char * message) const {
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw KOR::Exception(message, functionId);
}


std::size_t SolverControlFramework::modelDataCount(const char * functionId) const {
	const std::size_t size = m_model->serializationSize();
	if (size % 8 != 0)
		throw KOR::Exception(KOR::FormatString("Size of the model's restart data (%1 bytes) is not a multiple of 8.")
							 .arg(static_cast<unsigned long>(size)), functionId);
	return size / 8;
}


// *** Starting and continuing a run ***

void SolverControlFramework::restart(int k) {
	const char * const FUNC_ID = "[SolverControlFramework::restart]";
	checkSolverObjects(FUNC_ID, "Missing model, integrator or outputScheduler.");
	if (k < -1)
		throw KOR::Exception(KOR::FormatString("Invalid restart block number %1.").arg(k), FUNC_ID);
	const std::size_t dataCount = modelDataCount(FUNC_ID);

	if (k == 0) {
		startAtInputSwitches(m_model->t0());
		try {
			m_integrator->init(m_model, m_model->t0(), m_model->y0(), m_lesSolver, m_precond, m_jacobian);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Initialization of Integrator failed.", FUNC_ID);
		}
		if (m_stopAfterSolverInit) {
			KOR::KOR_Message("Stopping after successful initialization of integrator.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			return;
		}
		// a new run starts with an empty restart file (a failure shows when blocks are written);
		// the backup and the check sums of an earlier run go with its blocks. The empty file
		// replaces the old one: a file is never changed in place where a copy may share it.
		if (m_restartFilePath.isValid()) {
			const KOR::Path backup = m_restartFilePath + ".bak";
			removeFileOfEarlierRun(backup, FUNC_ID);
			removeFileOfEarlierRun(RestartChecksums::pathOf(backup), FUNC_ID);
			KOR::write_file_atomically(m_restartFilePath, std::string());
			removeFileOfEarlierRun(RestartChecksums::pathOf(m_restartFilePath), FUNC_ID);
			m_restartChecksums.clear();
			m_restartChecksumsKnown = false;
		}
		run(m_model->t0());
		return;
	}

	std::vector<double> y(m_model->n() + dataCount, 0);
	double t = 0;
	if (!m_restartFilePath.isValid()) {
		readRestartFile(k, 0, t, y.data(), nullptr); // reports the missing file
		throw KOR::Exception("Error reading restart data.", FUNC_ID);
	}
	if (k == -1) {
		// the whole file is read and checked before anything starts; it holds whole blocks
		// only and stays as it is. A file that is missing or refused gives way to a good backup.
		const RestartSelection selection = selectRestartFile(m_restartFilePath, m_model->n(), dataCount, m_model->t0(),
															 m_model->tEnd(), m_model);
		if (!selection.m_ok) {
			readErrors(selection.m_lines);
			throwRestartError(FUNC_ID);
		}
		for (const std::string & line : selection.m_lines)
			KOR::KOR_Message(line, KOR::MSG_WARNING, FUNC_ID, -1);
		if (selection.m_fromBackup)
			restoreBackup(selection.m_file, FUNC_ID);
		m_restartChecksums = selection.m_checksums;
		m_restartChecksumsBlockSize = selection.m_blockSize;
		m_restartChecksumsPath = m_restartFilePath;
		m_restartChecksumsKnown = true;
		y = selection.m_y;
		continueRun(selection.m_t, y, FUNC_ID, false);
		return;
	}
	// the file keeps its whole blocks up to the chosen one: copied to a temporary file that
	// then replaces it
	KOR::Path tmpPath = m_restartFilePath;
	tmpPath.addExtension("tmp");
	std::ofstream tmp;
	KOR::open_ofstream(tmp, tmpPath, std::ios_base::binary | std::ios_base::trunc);
	const bool read = readRestartFile(k, 0, t, y.data(), &tmp);
	tmp.close();
	if (!read) {
		std::remove(tmpPath.str().c_str());
		throwRestartError(FUNC_ID);
	}
	if (tmp.fail() || std::rename(tmpPath.str().c_str(), m_restartFilePath.str().c_str()) != 0) {
		std::remove(tmpPath.str().c_str());
		throw KOR::Exception(KOR::FormatString("Couldn't copy temporary file '%1' to '%2'.").arg(tmpPath)
							 .arg(m_restartFilePath), FUNC_ID);
	}
	// the check sums of the blocks that stay; until they are written, those of all blocks
	// (a superset) still describe the file
	m_restartChecksums.resize(static_cast<std::size_t>(k));
	RestartChecksums sums;
	sums.m_blockSize = m_restartChecksumsBlockSize;
	sums.m_sums = m_restartChecksums;
	if (const RestartFingerprint * fingerprint = modelFingerprint()) {
		sums.m_fingerprintState = RestartChecksums::FS_Stored;
		sums.m_fingerprint = *fingerprint;
	}
	if (!sums.write(RestartChecksums::pathOf(m_restartFilePath)))
		m_restartChecksumsKnown = false;
	continueRun(t, y, FUNC_ID, false);
}


void SolverControlFramework::restartFrom(double tRestart) {
	const char * const FUNC_ID = "[SolverControlFramework::restartFrom]";
	checkSolverObjects(FUNC_ID, "Invalid pointers to model, integrator or outputScheduler.");
	std::vector<double> y(m_model->n() + modelDataCount(FUNC_ID), 0);
	double t = 0;
	if (!readRestartFile(-2, tRestart, t, y.data(), nullptr))
		throw KOR::Exception("Reading of restart file failed.", FUNC_ID);
	continueRun(t, y, FUNC_ID, true);
}


void SolverControlFramework::continueRun(double t, std::vector<double> & y, const char * functionId,
										 bool stopBeforeModelData)
{
	// a block at the time of a switch continues with the inputs after it
	startAtInputSwitches(t);
	try {
		m_integrator->init(m_model, t, y.data(), m_lesSolver, m_precond, m_jacobian);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Initialization of Integrator failed.", functionId);
	}
	if (stopBeforeModelData && m_stopAfterSolverInit) {
		KOR::KOR_Message("Stopping after successful initialization of integrator.\n", KOR::MSG_PROGRESS, functionId, 1);
		return;
	}
	const std::size_t n = m_model->n();
	if (y.size() < n || y.size() - n != m_model->serializationSize() / 8)
		throw KOR::Exception("Invalid data size in restart file. You MUST NOT add/remove outputs with time "
							 "integration/averaging when restarting!", functionId);
	void * data = y.data() + n;
	m_model->deserialize(data);
	if (!stopBeforeModelData && m_stopAfterSolverInit) {
		KOR::KOR_Message("Stopping after successful initialization of integrator.\n", KOR::MSG_PROGRESS, functionId, 1);
		return;
	}
	run(t);
}


// *** The time loop ***

void SolverControlFramework::writeProgress(double /*t*/, bool /*afterOutput*/) {
}


void SolverControlFramework::run(double t) {
	const char * const FUNC_ID = "[SolverControlFramework::run]";
	checkSolverObjects(FUNC_ID, "Missing model, integrator or outputScheduler.");
	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Running solver from time t=%1 (%2)\n").arg(t)
					 .arg(m_model->simTime2DateTimeString(t)), KOR::MSG_PROGRESS, FUNC_ID, 1);
	const double tEnd = m_model->tEnd();
	double tOut = m_outputScheduler->nextOutputTime(t);
	m_runStopWatch.start();
	m_flushStopWatch.start();
	m_checkPointStopWatch.start();
	// with a spacing of the check points the flushes divide it evenly (a spacing of 7 s flushes
	// every 3.5 s, never less often than by default), and a check point that is due makes a
	// flush of its own: counted from the last block rather than from the last flush, the
	// spacing does not gather the delays of the flushes in between (each waits for an output)
	const bool spacedCheckPoints = m_restartRealTimeInterval > 0;
	const bool periodicBlocks = m_restartFileMode != RFM_FinalOnly;
	double flushInterval = m_outputFlushInterval;
	if (spacedCheckPoints && std::isfinite(m_restartRealTimeInterval) && m_outputFlushInterval > 0)
		flushInterval = m_restartRealTimeInterval / std::max(1.0, std::ceil(m_restartRealTimeInterval / m_outputFlushInterval));
	// a block that could not be written waits for the next regular flush
	bool blockFailed = false;
	const bool timed = omp_get_thread_num() == 0;
	// buffer of the model's restart data, so that writing a block allocates none
	m_restartModelData.assign((m_model->serializationSize() + 7) / 8, 0);

	try {
		const bool restarted = (t != m_model->t0());
		m_model->stepCompleted(m_integrator->t(), m_integrator->yOut(m_integrator->t()));
		if (t == m_model->t0()) {
			m_model->cacheOutputs(m_model->t0(), m_model->y0());
			m_flushStopWatch.start();
		}
		m_integrator->writeStatisticsHeader(m_logDirPath, restarted);
		if (m_lesSolver != nullptr)
			m_lesSolver->writeStatisticsHeader(m_logDirPath, restarted);
		if (m_precond != nullptr)
			m_precond->writeStatisticsHeader(m_logDirPath, restarted);

		while (tEnd > t) {
			integratorStep();
			t = m_integrator->t();

			if (timed)
				TimerStart(TIMER_STEP_COMPLETED);
			m_model->noteStepOrder(m_integrator->lastOrder());
			m_model->stepCompleted(t, m_integrator->yOut(t));
			if (timed)
				TimerStop(TIMER_STEP_COMPLETED);

			// every output time within the step (or within 1e-8 s after it)
			bool outputsWritten = false;
			while (t + 1e-8 >= tOut) {
				if (timed)
					TimerStart(TIMER_OUTPUT_WRITING);
				m_model->cacheOutputs(tOut, m_integrator->yOut(tOut));
				if (timed)
					TimerStop(TIMER_OUTPUT_WRITING);
				writeProgress(tOut, true);
				const double tNext = m_outputScheduler->nextOutputTime(tOut);
				if (tNext <= tOut)
					throw KOR::Exception(KOR::FormatString("Output scheduler returned output time %1, which is <= "
						"last output time %2.").arg(tNext).arg(tOut), FUNC_ID);
				outputsWritten = true;
				tOut = tNext;
				if (tNext > tEnd + 1e-8)
					break;
			}

			if (outputsWritten || m_useStepStatistics) {
				m_integrator->writeStatistics();
				if (m_lesSolver != nullptr)
					m_lesSolver->writeStatistics(t);
				if (m_precond != nullptr)
					m_precond->writeStatistics(t);
			}

			// A periodic restart block is written only with a flush of the output files, right
			// after it: a block never names a time whose outputs are not on disk yet, and the
			// file is not rewritten after every output step. With a spacing of the check points
			// the block comes with the first flush that far from the last one. The end time gets
			// the final block alone. The state at t is fetched anew for each block: the buffer of
			// an earlier yOut() is only valid until the next call.
			const bool atEnd = t >= tEnd;
			const bool checkPointDue = periodicBlocks
				&& (!spacedCheckPoints || m_checkPointStopWatch.difference() >= m_restartRealTimeInterval * 1000);
			if ((outputsWritten && (m_flushStopWatch.difference() >= flushInterval * 1000
									|| (spacedCheckPoints && checkPointDue && !blockFailed))) || atEnd)
			{
				m_model->flushOutputs();
				m_flushStopWatch.start();
				if (!atEnd && checkPointDue) {
					// the block counts from this flush: a clock started after the writing would
					// find the next spacing just short by the time of the writing. A block that
					// could not be written is tried again with the next flush.
					blockFailed = !appendRestartInfo(t, m_integrator->yOut(t));
					if (!blockFailed)
						m_checkPointStopWatch = m_flushStopWatch;
				}
			}

			writeProgress(t, false);

			if (atEnd)
				appendRestartInfo(tEnd, m_integrator->yOut(tEnd));
			else
				passReachedInputSwitches(t);
		}

		writeProgress(t, false);
		m_runStopWatch.stop();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error during integration.", FUNC_ID);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(KOR::FormatString("%1\nError during integration.").arg(ex.what()), FUNC_ID);
	}
}


void SolverControlFramework::startAtInputSwitches(double t) {
	m_model->passInputSwitches(t);
	m_nextInputSwitch = m_model->nextInputSwitch(t);
	stopAtNextInputSwitch();
}


void SolverControlFramework::stopAtStretchEnd(double tStop) {
	m_stretchEnd = tStop;
	stopAtNextInputSwitch();
}


bool SolverControlFramework::passReachedInputSwitches(double t) {
	if (!(t >= m_nextInputSwitch) || !(t < m_model->tEnd()))
		return false;
	passInputSwitches(t);
	return true;
}


void SolverControlFramework::stopAtNextInputSwitch() {
	IntegratorErrorControlled * stopping = dynamic_cast<IntegratorErrorControlled *>(m_integrator);
	if (stopping == nullptr)
		return;
	const bool atSwitch = m_nextInputSwitch < std::min(m_model->tEnd(), m_stretchEnd);
	if (atSwitch)
		stopping->m_stopTime = m_nextInputSwitch;
	else if (m_stretchEnd < std::numeric_limits<double>::infinity())
		stopping->m_stopTime = m_stretchEnd;
	else if (m_inputSwitchesSeen)
		stopping->m_stopTime = 0;
	m_inputSwitchesSeen = m_inputSwitchesSeen || atSwitch;
}


void SolverControlFramework::passInputSwitches(double t) {
	const char * const FUNC_ID = "[SolverControlFramework::run]";
	const bool timed = omp_get_thread_num() == 0;
	KOR::KOR_Message(KOR::FormatString("The inputs switch at t=%1 (%2): the integrator restarts.\n").arg(t)
					 .arg(m_model->simTime2DateTimeString(t)), KOR::MSG_PROGRESS, FUNC_ID, 3);
	m_model->passInputSwitches(t);
	// the values at t with the inputs after the switch start the time integrals of the next step
	if (timed)
		TimerStart(TIMER_STEP_COMPLETED);
	m_model->stepCompleted(t, m_integrator->yOut(t));
	if (timed)
		TimerStop(TIMER_STEP_COMPLETED);
	m_nextInputSwitch = m_model->nextInputSwitch(t);
	stopAtNextInputSwitch();
	// the integrator's history belongs to the inputs before the switch; the first step after it
	// is the one a run starts with
	if (IntegratorErrorControlled * restarting = dynamic_cast<IntegratorErrorControlled *>(m_integrator)) {
		restarting->m_restartRequested = true;
		restarting->m_restartStepSize = m_model->dt0();
	}
}


void SolverControlFramework::integratorStep() {
	const char * const FUNC_ID = "[SolverControlFramework::run]";
	KOR::Exception failure;
	try {
		if (m_integrator->step() == 1)
			return;
	}
	catch (KOR::Exception & ex) {
		failure = ex;
	}
	catch (std::exception & ex) {
		failure = KOR::Exception(ex.what(), FUNC_ID);
	}
	// the model's account comes first: where in the model the integration failed
	KOR::Exception report;
	try {
		const double tLast = m_integrator->t();
		m_model->explainFailure(tLast, m_integrator->yOut(tLast));
	}
	catch (KOR::Exception & account) {
		report = account;
	}
	catch (std::exception &) {
		// no account
	}
	for (const KOR::Exception::MsgInfo & m : failure.messages())
		report = KOR::Exception(report, m.m_what, m.m_where);
	throw KOR::Exception(report, "Error during integrator step call.", FUNC_ID);
}


// *** Restart file ***

bool SolverControlFramework::appendRestartInfo(double t, const double * y) const {
	const char * const FUNC_ID = "[SolverControlFramework::appendRestartInfo]";
	if (!m_restartFilePath.isValid() || m_model == nullptr)
		return true;

	const std::uint64_t n = m_model->n();
	const std::size_t dataBytes = m_model->serializationSize();
	const std::uint64_t dataCount = dataBytes / 8;
	if (n + dataCount > std::numeric_limits<std::uint32_t>::max())
		return true; // the count field cannot hold it: no later try can do better
	const std::uint32_t count = static_cast<std::uint32_t>(n + dataCount);
	// zero-initialised buffer (whole doubles, so that a size that is no multiple of 8 cannot overrun it)
	const std::size_t bufferCount = (dataBytes + 7) / 8;
	if (m_restartModelData.size() != bufferCount)
		m_restartModelData.resize(bufferCount);
	std::fill(m_restartModelData.begin(), m_restartModelData.end(), 0.0);
	if (bufferCount > 0) {
		void * data = m_restartModelData.data();
		m_model->serialize(data);
	}

	// the block's bytes, whose check sum is stored before the block itself
	const std::size_t blockSize = static_cast<std::size_t>(BLOCK_HEAD_SIZE + sizeof(double) * std::uint64_t(count));
	m_restartBlock.resize(blockSize);
	char * b = m_restartBlock.data();
	std::memcpy(b, &t, sizeof(t));
	std::memcpy(b + sizeof(t), &count, sizeof(count));
	if (n > 0)
		std::memcpy(b + BLOCK_HEAD_SIZE, y, sizeof(double) * n);
	if (dataCount > 0)
		std::memcpy(b + BLOCK_HEAD_SIZE + sizeof(double) * n, m_restartModelData.data(), sizeof(double) * dataCount);
	const std::uint64_t checksum = restartBlockChecksum(b, blockSize);

	// every 10 minutes the current file is kept as backup, with its check sums
	if (m_restartBackupStopWatch.difference() > 600000 && m_restartFilePath.isFile()) {
		backupRestartFile(blockSize);
		m_restartBackupStopWatch.start();
	}

	const std::string path = m_restartFilePath.str();
	// the warning names the system's reason where there is one ("No space left on device")
	auto writeFailed = [&](const char * form, const std::string & reason) {
		std::string text = KOR::FormatString(form).arg(m_restartFilePath).str();
		if (!reason.empty())
			text += " Reason: " + reason + ".";
		KOR::KOR_Message(text, KOR::MSG_WARNING, FUNC_ID, 1);
	};
	auto errnoText = [](int err) { return err != 0 ? std::string(std::strerror(err)) : std::string(); };
	if (m_restartFileMode == RFM_Append) {
		// a block cut short by an earlier failure is removed, so that the new one is aligned; a
		// file that cannot be cut is not appended to (the blocks behind the cut would be damaged)
		std::error_code ec;
		const std::uintmax_t size = std::filesystem::file_size(path, ec);
		if (!ec && size % blockSize != 0) {
			std::filesystem::resize_file(path, size - size % blockSize, ec);
			if (ec) {
				writeFailed("Error writing restart file '%1', trying again shortly.", ec.message());
				return false;
			}
		}
	}
	knowRestartChecksums(blockSize);

	// the check sums of the blocks the file holds and of the new one come first: whenever the
	// process ends, the restart file holds blocks whose check sums are stored
	RestartChecksums sums;
	sums.m_blockSize = blockSize;
	sums.m_sums = m_restartChecksums;
	sums.m_sums.push_back(checksum);
	if (const RestartFingerprint * fingerprint = modelFingerprint()) {
		sums.m_fingerprintState = RestartChecksums::FS_Stored;
		sums.m_fingerprint = *fingerprint;
	}
	std::string sumsError;
	if (!sums.write(RestartChecksums::pathOf(m_restartFilePath), &sumsError)) {
		writeFailed("Cannot open restart file '%1' for writing, trying again shortly.", sumsError);
		return false;
	}

	if (m_restartFileMode == RFM_Append) {
		std::ofstream out;
		errno = 0;
		if (!KOR::open_ofstream(out, m_restartFilePath, std::ios_base::binary | std::ios_base::app)) {
			writeFailed("Cannot open restart file '%1' for writing, trying again shortly.", errnoText(errno));
			return false;
		}
		errno = 0;
		out.write(b, static_cast<std::streamsize>(blockSize));
		out.close();
		if (out.fail()) {
			const int err = errno;
			// the file is cut back to whole blocks before the next one
			m_restartChecksumsKnown = false;
			writeFailed("Error writing restart file '%1', trying again shortly.", errnoText(err));
			return false;
		}
		m_restartChecksums.push_back(checksum);
	}
	else {
		// the block replaces the file: written beside it and synced, then renamed over it, and
		// the rename synced with the folder, so that after a power loss the file's name never
		// points at a block that did not reach the disk (its check sums are synced already)
		KOR::Path tmpPath = m_restartFilePath;
		tmpPath.addExtension("tmp");
		bool opened = false;
		int err = KOR::write_file_synced(tmpPath, b, blockSize, &opened);
		if (!opened) {
			writeFailed("Cannot open restart file '%1' for writing, trying again shortly.", errnoText(err));
			return false;
		}
		if (err == 0 && std::rename(tmpPath.str().c_str(), path.c_str()) != 0)
			err = errno;
		if (err != 0) {
			std::remove(tmpPath.str().c_str());
			writeFailed("Error writing restart file '%1', trying again shortly.", errnoText(err));
			return false;
		}
		m_restartChecksums.assign(1, checksum);
		err = KOR::sync_folder_of(m_restartFilePath);
		if (err != 0)
			writeFailed("Cannot sync the folder of restart file '%1'; the new block may be lost on a power failure.",
						errnoText(err));
	}
	KOR::KOR_Message("Wrote restart file.\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	return true;
}


void SolverControlFramework::knowRestartChecksums(std::uint64_t blockSize) const {
	if (m_restartChecksumsKnown && m_restartChecksumsBlockSize == blockSize && m_restartChecksumsPath == m_restartFilePath)
		return;
	// the blocks of this length that the file holds (none when it is missing or holds others)
	m_restartChecksums.clear();
	m_restartChecksumsBlockSize = blockSize;
	m_restartChecksumsPath = m_restartFilePath;
	m_restartChecksumsKnown = true;
	std::ifstream in;
	if (!KOR::open_ifstream(in, m_restartFilePath, std::ios_base::binary))
		return;
	const std::uint64_t size = streamSize(in);
	if (size % blockSize != 0)
		return;
	std::vector<char> bytes(static_cast<std::size_t>(blockSize));
	for (std::uint64_t i = 0; i < size / blockSize; ++i) {
		if (!in.read(bytes.data(), static_cast<std::streamsize>(blockSize)))
			break;
		m_restartChecksums.push_back(restartBlockChecksum(bytes.data(), bytes.size()));
	}
}


void SolverControlFramework::backupRestartFile(std::uint64_t blockSize) const {
	knowRestartChecksums(blockSize);
	// a file that holds no whole block yet has nothing to keep
	if (m_restartChecksums.empty())
		return;
	// the backup's check sums list those of the backup it replaces and those of the copy, so that
	// the backup is good before and after the copy replaces it; the project is the one the
	// restart file's check sums name
	const KOR::Path backup = m_restartFilePath + ".bak";
	std::error_code ec;
	const bool backupExists = std::filesystem::exists(backup.osStr(), ec);
	RestartChecksums sums;
	std::string reason;
	if (sums.read(RestartChecksums::pathOf(backup), reason) != RestartChecksums::RCR_Read || sums.m_blockSize != blockSize)
		sums.m_sums.clear();
	sums.m_blockSize = blockSize;
	sums.merge(m_restartChecksums);
	RestartChecksums current;
	if (current.read(RestartChecksums::pathOf(m_restartFilePath), reason) == RestartChecksums::RCR_Read) {
		sums.m_fingerprintState = current.m_fingerprintState;
		sums.m_fingerprint = current.m_fingerprint;
	}
	else {
		sums.m_fingerprintState = RestartChecksums::FS_None;
		sums.m_fingerprint = RestartFingerprint();
	}
	reason.clear();
	if (!sums.write(RestartChecksums::pathOf(backup), &reason)
		|| !KOR::copy_file_atomically(m_restartFilePath, backup, &reason))
	{
		KOR::KOR_Message(KOR::FormatString(backupExists ? "Cannot back up restart file '%1' to '%2' (%3); the previous "
										   "backup stays." : "Cannot back up restart file '%1' to '%2' (%3).")
						 .arg(m_restartFilePath).arg(backup).arg(reason), KOR::MSG_WARNING,
						 "[SolverControlFramework::appendRestartInfo]", 1);
	}
}


void SolverControlFramework::restoreBackup(const KOR::Path & backup, const char * functionId) const {
	// the check sums first: until the copy is in place they list no block of the file they
	// describe, which is refused then as it was, and the backup used again
	const KOR::Path sumsFile = RestartChecksums::pathOf(m_restartFilePath);
	RestartChecksums sums;
	std::string reason;
	bool done = false;
	if (sums.read(RestartChecksums::pathOf(backup), reason) == RestartChecksums::RCR_Read) {
		done = sums.write(sumsFile, &reason);
	}
	else {
		// a backup of an earlier version, without check sums: the copy has none either
		std::error_code ec;
		std::filesystem::remove(sumsFile.osStr(), ec);
		done = !ec;
		if (ec)
			reason = ec.message();
	}
	if (!done || !KOR::copy_file_atomically(backup, m_restartFilePath, &reason))
		throw KOR::Exception(KOR::FormatString("Cannot put the backup '%1' in the place of restart file '%2' (%3).")
							 .arg(backup).arg(m_restartFilePath).arg(reason), functionId);
	m_restartChecksumsKnown = false;
}


const RestartFingerprint * SolverControlFramework::modelFingerprint() const {
	if (m_model == nullptr)
		return nullptr;
	const RestartFingerprint * fingerprint = m_model->restartFingerprint();
	return fingerprint != nullptr && !fingerprint->empty() ? fingerprint : nullptr;
}


void SolverControlFramework::throwRestartError(const char * functionId) const {
	const KOR::Exception error("Error reading restart data.", functionId);
	if (noCheckPointStored(m_restartFilePath))
		throw KOR::Exception(error, NO_CHECK_POINT_TEXT, functionId);
	throw KOR::Exception(error, RESULTS_KEPT_TEXT, functionId);
}


bool SolverControlFramework::readRestartFile(int k, double tRestart, double & t, double * y,
											 std::ostream * copyStream) const
{
	if (k < -2 || k == 0)
		return readError(KOR::FormatString("Invalid restart block number %1.").arg(k).str());
	std::ifstream in;
	RestartLayout layout;
	const std::uint64_t expected = m_model->n() + m_model->serializationSize() / 8;
	const Period period{m_model->t0(), m_model->tEnd()};
	const std::vector<std::string> reasons = openRestartFile(m_restartFilePath, in, &expected, &period,
															 modelFingerprint(), layout);
	if (!reasons.empty())
		return readErrors(reasons);

	// the first block is read in any case
	double tBlock = 0;
	if (!readBlock(in, layout, 0, tBlock, y))
		return readError(FIRST_BLOCK_TEXT);
	t = tBlock;

	std::uint64_t selected = 0;
	if (k == -1) {
		selected = layout.m_blockCount - 1;
		if (selected > 0 && !readBlock(in, layout, selected, t, y))
			return readError("Error reading last block in restart file.");
	}
	else if (k == -2) {
		// the last block stored at most 1e-10 s before tRestart, or the first one; the search
		// ends at the first later block, so that a time after the last block finds none
		for (std::uint64_t i = 1; ; ++i) {
			double tNext = 0;
			in.clear();
			in.seekg(static_cast<std::streamoff>(i * layout.m_blockSize), std::ios_base::beg);
			if (i >= layout.m_blockCount || !in.read(reinterpret_cast<char *>(&tNext), sizeof(tNext)))
				return readError(KOR::FormatString("Error reading block after time t = %1 in restart file.").arg(t).str());
			if (tNext > tRestart - 1e-10)
				break;
			if (!readBlock(in, layout, i, t, y))
				return readError(KOR::FormatString("Error reading block after time t = %1 in restart file.").arg(t).str());
			selected = i;
		}
	}
	else {
		if (static_cast<std::uint64_t>(k) > layout.m_blockCount)
			return readError(KOR::FormatString("Restart file has only %1 steps stored, so we cannot continue from "
				"step #%2").arg(static_cast<unsigned long long>(layout.m_blockCount)).arg(k).str());
		selected = static_cast<std::uint64_t>(k) - 1;
		if (selected > 0 && !readBlock(in, layout, selected, t, y))
			return readError(KOR::FormatString("Error reading block #%1 in restart file.").arg(k).str());
	}

	const std::string outside = periodReason(m_restartFilePath, layout, t, period);
	if (!outside.empty())
		return readError(outside);
	const std::vector<std::string> unfit = unfitBlockReason(m_restartFilePath, selected, t, y, m_model->n(),
															layout.m_count, m_model);
	if (!unfit.empty())
		return readErrors(unfit);

	if (copyStream != nullptr)
		copyBytes(in, (selected + 1) * layout.m_blockSize, *copyStream);
	for (const std::string & note : layout.m_notes)
		KOR::KOR_Message(note, KOR::MSG_WARNING, nullptr, -1);
	// the blocks the file holds (restart() cuts them for a numbered block)
	m_restartChecksums = layout.m_checksums;
	m_restartChecksumsBlockSize = layout.m_blockSize;
	m_restartChecksumsPath = m_restartFilePath;
	m_restartChecksumsKnown = true;
	return true;
}


void SolverControlFramework::readLastRestartBlock(const KOR::Path & file, std::size_t n, std::size_t dataCount,
												  double t0, double tEnd, double & t, std::vector<double> & y,
												  const ModelInterface * model)
{
	RestartLayout layout;
	std::vector<std::string> reasons;
	if (!readLastBlock(file, modelExpectation(n, dataCount, t0, tEnd, model), t, y, layout, reasons))
		throw linesException(reasons, "[SolverControlFramework::readLastRestartBlock]");
}


SolverControlFramework::RestartSelection SolverControlFramework::selectRestartFile(const KOR::Path & file,
	std::size_t n, std::size_t dataCount, double t0, double tEnd, const ModelInterface * model)
{
	return select(file, modelExpectation(n, dataCount, t0, tEnd, model));
}


SolverControlFramework::RestartSelection SolverControlFramework::selectRestartFile(const KOR::Path & file,
	const RestartFingerprint * fingerprint)
{
	Expectation expected;
	if (fingerprint != nullptr && !fingerprint->empty())
		expected.m_fingerprint = fingerprint;
	return select(file, expected);
}


double SolverControlFramework::lastRestartBlockTime(const KOR::Path & file) {
	std::ifstream in;
	if (!KOR::open_ifstream(in, file, std::ios_base::binary))
		return 0;
	const std::uint64_t fileSize = streamSize(in);
	double t = 0;
	std::uint32_t count = 0;
	if (!readBlockHead(in, t, count))
		return 0;
	const std::uint64_t blockSize = BLOCK_HEAD_SIZE + sizeof(double) * std::uint64_t(count);
	const std::uint64_t blockCount = fileSize / blockSize;
	if (blockCount == 0)
		return 0;
	std::uint32_t lastCount = 0;
	in.clear();
	in.seekg(static_cast<std::streamoff>((blockCount - 1) * blockSize), std::ios_base::beg);
	if (!readBlockHead(in, t, lastCount) || lastCount != count || !std::isfinite(t))
		return 0;
	return t;
}


const char * const SolverControlFramework::RESULTS_KEPT_TEXT = "The result files were left as they were.";


const char * const SolverControlFramework::NO_CHECK_POINT_TEXT =
	"No check point has been stored yet; start the run without --restart.";


bool SolverControlFramework::holdsNoCheckPoint(const KOR::Path & file) {
	if (!file.isValid())
		return false;
	std::error_code ec;
	const std::filesystem::file_status status = std::filesystem::status(file.str(), ec);
	if (status.type() == std::filesystem::file_type::not_found)
		return true;
	if (ec || !std::filesystem::is_regular_file(status))
		return false;
	// a file with any byte in it holds data: when it cannot be used, it is damaged
	const std::uintmax_t size = std::filesystem::file_size(file.str(), ec);
	return !ec && size == 0;
}


bool SolverControlFramework::noCheckPointStored(const KOR::Path & file) {
	return holdsNoCheckPoint(file) && (!file.isValid() || holdsNoCheckPoint(file + ".bak"));
}


void SolverControlFramework::printRestartFileInfo(const KOR::Path & file) {
	const char * const FUNC_ID = "[SolverControlFramework::printRestartFileInfo]";
	std::ifstream in;
	RestartLayout layout;
	const std::vector<std::string> reasons = openRestartFile(file, in, nullptr, nullptr, nullptr, layout);
	if (!reasons.empty()) {
		// the advice to start anew only when the backup holds no check point either
		if (noCheckPointStored(file))
			throw KOR::Exception(linesException(reasons, FUNC_ID), NO_CHECK_POINT_TEXT, FUNC_ID);
		throw linesException(reasons, FUNC_ID);
	}

	KOR::KOR_Message("Time points stored in restart file:\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (std::uint64_t i = 0; i < layout.m_blockCount; ++i) {
		double t = 0;
		in.clear();
		in.seekg(static_cast<std::streamoff>(i * layout.m_blockSize), std::ios_base::beg);
		in.read(reinterpret_cast<char *>(&t), sizeof(t));
		if (!in)
			break;
		KOR::KOR_Message(KOR::FormatString("%1\n").arg(format_time_difference(t), 10), KOR::MSG_PROGRESS, nullptr, -1);
	}
}


// *** Metrics and versions ***

void SolverControlFramework::writeMetrics() {
	const char * const FUNC_ID = "[SolverControlFramework::writeStatistics]";
	const std::string separator = std::string(78, '-') + "\n";
	KOR::KOR_Message("\nSolver statistics\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(separator, KOR::MSG_PROGRESS, FUNC_ID, 1);
	const double wallClock = m_runStopWatch.difference() * 0.001;
	const std::string unit = KOR::Time::suitableTimeUnit(wallClock);
	KOR::KOR_Message(KOR::FormatString("Wall clock time                            = %1\n")
					 .arg(metricsDurationText(wallClock, unit)), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(separator, KOR::MSG_PROGRESS, FUNC_ID, 1);

	// "summary.txt" is collected in memory and replaced as a whole at the end
	std::ostringstream metrics;
	metrics.imbue(std::locale::classic());
	std::ostream * metricsStream = m_logDirPath.isValid() ? &metrics : nullptr;
	if (metricsStream != nullptr)
		metrics << "WallClockTime=" << wallClock << std::endl;

	const double tOutputs = TimerSum(TIMER_OUTPUT_WRITING);
	KOR::KOR_Message(KOR::FormatString("Framework: Output writing                  = %1 (%2 %%)    \n")
					 .arg(metricsDurationText(tOutputs, unit)).arg(metricsShareText(tOutputs, wallClock)),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	const double tStepCompleted = TimerSum(TIMER_STEP_COMPLETED);
	KOR::KOR_Message(KOR::FormatString("Framework: Step-completed calculations     = %1 (%2 %%)    \n")
					 .arg(metricsDurationText(tStepCompleted, unit)).arg(metricsShareText(tStepCompleted, wallClock)),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (metricsStream != nullptr) {
		metrics << "FrameworkTimeWriteOutputs=" << tOutputs << std::endl;
		metrics << "FrameworkTimeStepCompleted=" << tStepCompleted << std::endl;
	}

	if (m_integrator != nullptr)
		m_integrator->writeMetrics(wallClock, metricsStream);
	if (m_lesSolver != nullptr)
		m_lesSolver->writeMetrics(wallClock, metricsStream);
	if (m_model != nullptr)
		m_model->writeMetrics(wallClock, metricsStream);
	KOR::KOR_Message(separator, KOR::MSG_PROGRESS, FUNC_ID, 1);

	if (metricsStream != nullptr) {
		const KOR::Path summary = m_logDirPath / "summary.txt";
		std::string reason;
		if (!KOR::write_file_atomically(summary, metrics.str(), &reason))
			KOR::KOR_Message(KOR::FormatString("Cannot write file '%1': %2").arg(summary).arg(reason),
							 KOR::MSG_WARNING, FUNC_ID, 1);
	}
}


void SolverControlFramework::printVersionInfo() {
	const char * const FUNC_ID = "[SolverControlFramework::printVersionInfo]";
	KOR::KOR_Message(KOR::FormatString("Integrator Framework Version                     %1\n").arg(FRAMEWORK_VERSION),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	char sundialsVersion[64] = "";
	SUNDIALSGetVersion(sundialsVersion, static_cast<int>(sizeof(sundialsVersion)));
	KOR::KOR_Message(KOR::FormatString("SUNDIALS Version                                 %1\n").arg(sundialsVersion),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	int suiteSparseVersion[3] = {0, 0, 0};
	SuiteSparse_version(suiteSparseVersion);
	KOR::KOR_Message(KOR::FormatString("Suite Sparse Version                             %1.%2.%3\n")
					 .arg(suiteSparseVersion[0]).arg(suiteSparseVersion[1]).arg(suiteSparseVersion[2]),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
}

} // namespace STEPRA
