// An FMU exported by the main window's FMU export with the built solver library, run by the
// tests' own FMI master (tests/fmi/FmuMaster.h): the example wall with its four climate
// conditions of kind External, stepped hourly over 30 days with the inputs fed from the example's
// climate files, against HygrionSolver runs of the same wall whose tabulated climate holds each
// hourly value (no interpolation); then with the outdoor temperature 10 K lower. And the variable
// list of the library against that of the export dialog for a project with every kind of variable.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVersionNumber>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <KOR_XMLDocument.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Init.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Interval.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include <STEPRA_SolverControlFramework.h>

#include <QtVela_BrowseFilenameWidget.h>

#include <HSF_Variables.h>

#include <HM_TrialFolder.h>

#include "ExportTestSupport.h"
#include "FmuMaster.h"
#include "FmuTestSupport.h"
#include "HyrFMIExportDialog.h"
#include "HyrFMUModelDescription.h"
#include "HyrMainWindow.h"
#include "HyrMaterialCheckDialog.h"
#include "HyrProjectCheck.h"
#include "MainWindowTestSupport.h"

namespace {

/*! The hours of the comparison: 30 days. */
const unsigned int HOURS = 30 * 24;

/*! One ScalarVariable of a model description. */
struct Described {
	std::string			m_name;
	fmi2ValueReference	m_reference = 0;
	std::string			m_causality;
	/*! The start value's text; empty without one. */
	std::string			m_start;
};

/*! The GUID and the real variables of a model description, read as an importing tool reads them. */
std::vector<Described> readDescription(const std::string & file, std::string & guid) {
	TiXmlDocument doc;
	KOR::loadXMLDocument(doc, file, "Error in line %1 of the model description:\n%2", "[test]");
	const TiXmlElement * root = KOR::singleRootElement(doc, "fmiModelDescription");
	std::vector<Described> variables;
	if (root == nullptr || root->FirstChildElement("ModelVariables") == nullptr)
		return variables;
	guid = root->Attribute("guid") != nullptr ? root->Attribute("guid") : "";
	for (const TiXmlElement * e = root->FirstChildElement("ModelVariables")->FirstChildElement("ScalarVariable");
		 e != nullptr; e = e->NextSiblingElement("ScalarVariable"))
	{
		if (e->FirstChildElement("Real") == nullptr)
			continue;
		Described d;
		d.m_name = e->Attribute("name");
		d.m_reference = static_cast<fmi2ValueReference>(std::stoul(e->Attribute("valueReference")));
		d.m_causality = e->Attribute("causality");
		const char * start = e->FirstChildElement("Real")->Attribute("start");
		d.m_start = start != nullptr ? start : "";
		variables.push_back(d);
	}
	return variables;
}

/*! Answers the FMU export dialog with the target path, then "Generate FMU". */
test::ModalScript::Step generateFmu(const QString & path) {
	return [path](QWidget * w) {
		if (qobject_cast<HyrFMIExportDialog *>(w) == nullptr) {
			test::closeModal(w);
			return;
		}
		w->findChild<QtVela::BrowseFilenameWidget *>("lineEditFilePath")->m_lineEdit->setText(path);
		for (QAbstractButton * b : w->findChild<QDialogButtonBox *>("buttonBox")->buttons()) {
			if (b->text() == "Generate FMU")
				b->click();
		}
	};
}

/*! The largest deviation of the FMU's values from the solver's, relative to the range of each
	output over the run.
*/
struct Deviation {
	double			m_relative = 0;
	double			m_range = 0;
	unsigned int	m_hour = 0;
};

class FMUCoSimulation : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		settings().m_installDir = QFileInfo(HYGRION_FMI_LIBRARY).absolutePath();
		m_window.reset(new HyrMainWindow);
		m_window->show();
	}
	void TearDown() override {
		closeProject();
		m_window.reset();
	}

	/*! Closes the project of the main window, if one is open. */
	void closeProject() {
		if (HyrProjectHandler::instance().isValid()) {
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			HyrProjectHandler::instance().closeProject(m_window.get());
		}
	}

	HyrSettings & settings() { return m_settings.m_settings; }

	/*! The example wall in 'dir', changed by 'change' and saved as 'name'; the path of the file. */
	std::string writeWall(const QString & dir, const std::string & name,
						  const std::function<void(HYGRION::Project &)> & change)
	{
		test::copyExampleWall(dir);
		HYGRION::Project p;
		p.readXML((dir + "/two_layer_wall.h6p").toStdString(), false);
		change(p);
		const std::string file = (dir + "/").toStdString() + name;
		EXPECT_TRUE(p.writeXML(file, false));
		return file;
	}

	/*! The project file 'project' opened in the main window, exported through the menu command
		as 'archive' (".fmu" in the temporary folder) and unpacked into the folder 'unpacked' of the
		temporary folder; the unpacked folder.
	*/
	std::string exportAndUnpack(const std::string & project, const QString & archive, const std::string & unpacked) {
		closeProject();
		HyrProjectHandler::instance().loadProject(m_window.get(), QString::fromStdString(project));
		EXPECT_TRUE(HyrProjectHandler::instance().isValid());
		const QString file = m_dir + "/" + archive;
		{
			test::ModalScript dialogs({ generateFmu(file), test::click(QMessageBox::Ok) });
			test::action(*m_window, "actionFileExportFMU")->trigger();
			EXPECT_EQ(dialogs.m_seen.size(), 2u) << (dialogs.m_seen.empty() ? std::string()
														  : dialogs.m_seen[0].m_text.toStdString());
			if (dialogs.m_seen.size() == 2) {
				EXPECT_EQ(dialogs.m_seen[1].m_text, "FMU '" + file + "' created.");
			}
		}
		const std::string fmu = m_tmp.path() + "/" + unpacked;
		const test::RunResult unzip = test::runProgram(HYGRION_UNZIP, { "-q", file, "-d", QString::fromStdString(fmu) });
		EXPECT_EQ(unzip.m_exitCode, 0) << unzip.m_err.toStdString();
		return fmu;
	}

	/*! The example wall with its climate conditions of kind External over 'days' (then changed by
		'change'), in the folder "project", exported through the menu command as
		"two_layer_wall.fmu" and unpacked into the folder "unpacked" of the temporary folder; the
		unpacked folder.
	*/
	std::string exportAndUnpackWall(double days, const std::function<void(HYGRION::Project &)> & change =
										std::function<void(HYGRION::Project &)>())
	{
		const QString projectDir = m_dir + "/project";
		const std::string project = writeWall(projectDir, "two_layer_wall.h6p", [&](HYGRION::Project & p) {
			test::makeExternal(p, days);
			if (change)
				change(p);
		});
		const std::string fmu = exportAndUnpack(project, "two_layer_wall.fmu", "unpacked");
		const QStringList entries = test::unzipNames(m_dir + "/two_layer_wall.fmu");
		for (const char * entry : { "modelDescription.xml", "model.png", "resources/Project.h6p",
									"resources/materials/Masonry_101.m6", "binaries/linux64/two_layer_wall.so" })
			EXPECT_TRUE(entries.contains(entry)) << entry << "\n" << entries.join("\n").toStdString();
		// the climate comes from the master: no climate file is referenced, none exported
		EXPECT_TRUE(entries.filter(QRegularExpression("^resources/climate/.")).isEmpty())
			<< entries.join("\n").toStdString();
		return fmu;
	}

	/*! Runs HygrionSolver on the project; the folder of its results. */
	std::string solve(const std::string & project) {
		const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM, { QString::fromStdString(project) });
		EXPECT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
		return project.substr(0, project.size() - 4) + "/results";
	}

	/*! The output 'name' of a solver run, one value per hour. */
	static std::vector<double> hourly(const std::string & results, const std::string & name) {
		const auto series = test::outputSeries(results + "/" + name + ".h6o");
		EXPECT_EQ(series.first.size(), HOURS + 1) << name;
		for (std::size_t k = 0; k < series.first.size(); ++k)
			EXPECT_EQ(series.first[k], 3600.0 * k) << name;
		return series.second;
	}

	/*! The largest deviation of 'values' from 'reference', relative to the reference's range;
		infinite when the lengths differ.
	*/
	static Deviation deviation(const std::vector<double> & values, const std::vector<double> & reference) {
		Deviation d;
		if (reference.size() != values.size() || reference.empty()) {
			d.m_relative = std::numeric_limits<double>::infinity();
			return d;
		}
		const auto range = std::minmax_element(reference.begin(), reference.end());
		d.m_range = *range.second - *range.first;
		for (std::size_t k = 0; k < reference.size(); ++k) {
			const double r = std::fabs(values[k] - reference[k]) / d.m_range;
			if (r > d.m_relative) {
				d.m_relative = r;
				d.m_hour = static_cast<unsigned int>(k);
			}
		}
		return d;
	}

	/*! The largest deviation of column j of 'run' from 'reference'. */
	static Deviation deviation(const test::CoSimulation & run, std::size_t j, const std::vector<double> & reference) {
		std::vector<double> values;
		for (const std::vector<double> & row : run.m_values)
			values.push_back(row[j]);
		return deviation(values, reference);
	}

	/*! True for the outputs that follow the climate at once: the surface fluxes. */
	static bool isSurfaceFlux(const std::string & output) {
		return output.find("Flux") != std::string::npos;
	}

	/*! To the surface flux outputs of the wall a copy each, named with "Before" appended, on an
		output grid a second before each full hour.
	*/
	static void addFluxesBeforeTheHours(HYGRION::Project & p) {
		HYGRION::OutputGrid grid = p.m_outputs.m_grids.front();
		grid.m_name = "before the hours";
		grid.m_intervals.front().m_para[HYGRION::Interval::P_START].set("Start", 3599, KOR::Unit("s"));
		p.m_outputs.m_grids.push_back(grid);
		const std::vector<HYGRION::OutputFile> definitions = p.m_outputs.m_outputDefinitions;
		const std::vector<HYGRION::Assignment> assignments = p.m_assignments.m_assignmentList;
		for (HYGRION::OutputFile output : definitions) {
			if (!isSurfaceFlux(output.m_name))
				continue;
			for (HYGRION::Assignment a : assignments) {
				if (a.m_type != HYGRION::Assignment::ST_OUTPUT || a.m_referenceName != output.m_name)
					continue;
				a.m_referenceName = output.m_name + "Before";
				p.m_assignments.m_assignmentList.push_back(a);
			}
			output.m_name += "Before";
			output.m_gridName = grid.m_name;
			p.m_outputs.m_outputDefinitions.push_back(output);
		}
	}

	/*! An output of the temperature at 'location' of the wall's first element: at Left or Right
		one that HygrionSolver refuses.
	*/
	static void addTemperatureAt(HYGRION::Project & p, HYGRION::Assignment::location_t location) {
		HYGRION::OutputFile output = p.m_outputs.m_outputDefinitions.front();
		output.m_name = "SurfaceTemperature";
		output.m_quantity = "Temperature";
		output.m_valueUnit = "C";
		output.m_spaceType = HYGRION::OutputFile::SPACE_SINGLE;
		output.m_timeType = HYGRION::OutputFile::TIME_NONE;
		p.m_outputs.m_outputDefinitions.push_back(output);
		HYGRION::Assignment a(HYGRION::Assignment::ST_OUTPUT);
		a.m_location = location;
		a.m_referenceName = output.m_name;
		p.m_assignments.m_assignmentList.push_back(a);
	}

	/*! The copy of output 'name' a second before each hour (addFluxesBeforeTheHours()): the value
		at k h - 1 s for k = 1 to HOURS.
	*/
	static std::vector<double> beforeTheHours(const std::string & results, const std::string & name) {
		const auto series = test::outputSeries(results + "/" + name + "Before.h6o");
		EXPECT_EQ(series.first.size(), HOURS) << name;
		// (the file's time points carry 6 significant digits)
		for (std::size_t k = 0; k < series.first.size(); ++k)
			EXPECT_NEAR(series.first[k], 3600.0 * (k + 1) - 1, 5e-6 * 3600.0 * (k + 1)) << name;
		return series.second;
	}

	/*! The example wall as it is, exported through the menu command and unpacked: the path of
		its library; 'guid' receives the GUID of its model description.
	*/
	std::string exportWallAsItIs(std::string & guid) {
		const std::string valid = writeWall(m_dir + "/valid", "wall.h6p", [](HYGRION::Project &) {});
		const std::string fmu = exportAndUnpack(valid, "wall.fmu", "wall-fmu");
		readDescription(fmu + "/modelDescription.xml", guid);
		return fmu + "/binaries/linux64/wall.so";
	}

	/*! What the programs do with a project: all run it, all refuse it, or the solver programs
		refuse it while an FMU runs it (the check lists an error of the solver's run, the export
		writes the FMU).
	*/
	enum Outcome { RUNS, REFUSED, SOLVER_REFUSES };

	/*! The project file 'project' in the folder 'projectDir' (the row 'what' of a table) as
		HygrionSolver --test-init, "Check project", the FMU export before its dialog and the FMU
		library 'master' (of an FMU with the GUID 'guid') with the project's folder as its
		resources see it: each refuses it, or runs it, as 'outcome' says. The check's errors hold
		each of the texts 'named', each in one of them. A project that Hygrion6 does not open
		counts as refused by the check and the export. The folder is removed afterwards.
	*/
	void expectOneTruth(const std::string & what, const QString & projectDir, const std::string & project, Outcome outcome,
						const std::vector<std::string> & named, test::FmuMaster & master, const std::string & guid);

	test::TempDir					m_tmp{"hygrion_cosim"};
	QString							m_dir;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


TEST_F(FMUCoSimulation, ExportedWallFollowsHygrionSolver) {
	// the FMU: exported through the menu command from the wall with external climate conditions
	const QString projectDir = m_dir + "/project";
	const std::string fmu = exportAndUnpackWall(30);
	ASSERT_FALSE(HasFailure());

	std::string guid;
	const std::vector<Described> described = readDescription(fmu + "/modelDescription.xml", guid);
	std::map<std::string, fmi2ValueReference> reference;
	test::CoSimulation run;
	std::vector<std::string> outputs;
	for (const Described & d : described) {
		reference[d.m_name] = d.m_reference;
		if (d.m_causality == "output") {
			run.m_outputs.push_back(d.m_reference);
			outputs.push_back(d.m_name);
		}
	}
	ASSERT_EQ(outputs.size(), 10u);
	for (const char * input : { "ClimateCond.Outdoor_temperature", "ClimateCond.Outdoor_RH",
								"ClimateCond.Indoor_temperature", "ClimateCond.Indoor_RH" })
	{
		ASSERT_EQ(reference.count(input), 1u) << input;
		run.m_inputs.push_back(reference[input]);
	}
	std::vector<test::HeldClimate> climates;
	for (const char * file : test::WALL_CLIMATE_FILES)
		climates.push_back(test::HeldClimate((projectDir + "/climate/" + file).toStdString()));

	// the references: the same wall with its climate held over each hour, and 10 K colder outside;
	// with the surface fluxes also a second before each hour
	const QString referenceDir = m_dir + "/reference";
	const std::string held = solve(writeWall(referenceDir, "held.h6p", [](HYGRION::Project & p) {
		test::makeHeld(p, 30);
		addFluxesBeforeTheHours(p);
	}));
	const QString colderDir = m_dir + "/colder";
	QDir().mkpath(colderDir + "/climate");
	climates[0].writeShifted((colderDir + "/climate/OutdoorTemperatureColder.ccd").toStdString(), -10);
	const std::string colder = solve(writeWall(colderDir, "colder.h6p", [](HYGRION::Project & p) {
		test::makeHeld(p, 30, "${Project Directory}/climate/OutdoorTemperatureColder.ccd");
		addFluxesBeforeTheHours(p);
	}));

	// the two co-simulations, one instance after the other
	test::FmuMaster master(fmu + "/binaries/linux64/two_layer_wall.so");
	const std::string uri = test::FmuMaster::fileUri(fmu + "/resources");
	test::CoSimulation cold = run;
	const struct {
		test::CoSimulation *	m_run;
		double					m_shift;
		const char *			m_results;
	} runs[] = { { &run, 0, "/fmu-results" }, { &cold, -10, "/fmu-results-colder" } };
	for (const auto & r : runs) {
		master.m_log.clear();
		fmi2Component c = master.instantiate("wall", fmi2CoSimulation, guid.c_str(), uri.c_str(), &master.m_callbacks,
											 fmi2False, fmi2False);
		ASSERT_NE(c, nullptr) << master.allMessages();
		const fmi2ValueReference resultsRoot = 42;
		const std::string results = m_tmp.path() + r.m_results;
		const fmi2String dir = results.c_str();
		ASSERT_EQ(master.setString(c, &resultsRoot, 1, &dir), fmi2OK);
		ASSERT_EQ(master.setupExperiment(c, fmi2True, 1e-6, 0, fmi2True, HOURS * 3600.0), fmi2OK) << master.allMessages();
		ASSERT_EQ(master.enterInitializationMode(c), fmi2OK);
		ASSERT_NO_FATAL_FAILURE(test::runHourly(master, c, *r.m_run, climates, { r.m_shift, 0, 0, 0 }, HOURS));
		ASSERT_EQ(master.terminate(c), fmi2OK);
		master.freeInstance(c);
		EXPECT_EQ(master.messages(fmi2Error), "");
		EXPECT_EQ(master.messages(fmi2Warning), "The tolerance 1e-06 of the experiment is not used: the solver works "
												"with the tolerances of the project's solver settings.");
	}

	// every output within 1e-3 of its range at every hour; the largest deviation is printed. The
	// master reads a surface flux after the step, with the inputs of the step: it is compared
	// with the solver's a second before the hour (at the start with the solver's start row). The
	// rows of the FMU's own output files hold what the solver's hold, with the inputs from the
	// hour on.
	for (std::size_t j = 0; j < outputs.size(); ++j) {
		for (const auto & [what, values, results, fmuResults] : {
				 std::make_tuple("held", &run, held, m_tmp.path() + "/fmu-results/results"),
				 std::make_tuple("colder", &cold, colder, m_tmp.path() + "/fmu-results-colder/results") })
		{
			const std::vector<double> rows = hourly(results, outputs[j]);
			std::vector<double> reference = rows;
			if (isSurfaceFlux(outputs[j])) {
				const std::vector<double> before = beforeTheHours(results, outputs[j]);
				ASSERT_EQ(before.size(), HOURS);
				std::copy(before.begin(), before.end(), reference.begin() + 1);
			}
			const Deviation d = deviation(*values, j, reference);
			std::printf("%-8s %-20s range %12.5g  largest deviation %.3g of the range at %u h\n", what,
						outputs[j].c_str(), d.m_range, d.m_relative, d.m_hour);
			EXPECT_GT(d.m_range, 0) << what << " " << outputs[j];
			EXPECT_LE(d.m_relative, 1e-3) << what << " " << outputs[j] << " at " << d.m_hour << " h";
			const Deviation f = deviation(hourly(fmuResults, outputs[j]), rows);
			EXPECT_LE(f.m_relative, 1e-3) << what << " " << outputs[j] << " file row at " << f.m_hour << " h";
		}
	}

	// 10 K colder outside: less heat enters the wall at its outside surface at every hour
	const std::size_t flux = static_cast<std::size_t>(std::find(outputs.begin(), outputs.end(), "HeatFluxOutside")
													  - outputs.begin());
	ASSERT_LT(flux, outputs.size());
	for (unsigned int k = 0; k <= HOURS; ++k)
		ASSERT_LT(cold.m_values[k][flux], run.m_values[k][flux]) << k << " h";
	// at the start both walls are at 20 C. The outside surface lies behind the outer half of the
	// wall's one 0.2 m masonry element, so the exchange (25 W/m2K) and the conduction across 0.1 m
	// of masonry (0.8 W/mK dry) act in series: 10 K / (1/25 + 0.1/0.8) m2K/W = 60.6 W/m2 less heat.
	// Moist masonry conducts a little better and the colder air takes a little more vapour with its
	// enthalpy, so the difference is somewhat larger, but far below the 250 W/m2 of the exchange alone.
	const double difference = cold.m_values[0][flux] - run.m_values[0][flux];
	EXPECT_LE(difference, -60.6 + 1e-6);
	EXPECT_GE(difference, -75.0);
}


// The libraries of an exported FMU need nothing but the C and C++ run-time libraries and files of
// the archive (readelf -d), and have no run path but one inside the archive: the FMU runs where
// none of the packages the suite is built with is installed, OpenMP's included. Of those run-time
// libraries they need no newer version than docs/fmu.md names (readelf -V): glibc 2.34, the
// libstdc++ of GCC 11 (GLIBCXX_3.4.29, CXXABI_1.3.13), libgcc_s GCC_3.0.
TEST_F(FMUCoSimulation, ExportedLibraryNeedsOnlyTheRunTimeLibraries) {
	const std::string fmu = exportAndUnpackWall(2);
	ASSERT_FALSE(HasFailure());
	const std::set<std::string> runtime = { "libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1",
											"ld-linux-x86-64.so.2" };
	unsigned int libraries = 0;
	namespace fs = std::filesystem;
	for (const fs::directory_entry & entry : fs::recursive_directory_iterator(fmu + "/binaries")) {
		if (!entry.is_regular_file())
			continue;
		++libraries;
		const std::string file = entry.path().string();
		const test::RunResult r = test::runProgram("readelf", { "-d", QString::fromStdString(file) });
		ASSERT_EQ(r.m_exitCode, 0) << file << "\n" << r.m_err.toStdString();
		const QString dynamic = QString::fromUtf8(r.m_out);
		QRegularExpressionMatchIterator needed =
			QRegularExpression("\\(NEEDED\\)[^\\[]*\\[([^\\]]*)\\]").globalMatch(dynamic);
		unsigned int count = 0;
		while (needed.hasNext()) {
			const std::string name = needed.next().captured(1).toStdString();
			++count;
			EXPECT_TRUE(runtime.count(name) != 0 || fs::is_regular_file(entry.path().parent_path() / name))
				<< file << " needs " << name;
		}
		EXPECT_GT(count, 0u) << dynamic.toStdString();
		const test::RunResult versions = test::runProgram("readelf", { "-V", QString::fromStdString(file) });
		ASSERT_EQ(versions.m_exitCode, 0) << versions.m_err.toStdString();
		const std::map<QString, QVersionNumber> newest = { { "GLIBC", QVersionNumber(2, 34) },
			{ "GLIBCXX", QVersionNumber(3, 4, 29) }, { "CXXABI", QVersionNumber(1, 3, 13) }, { "GCC", QVersionNumber(3, 0) } };
		QRegularExpressionMatchIterator names =
			QRegularExpression("Name: ([A-Z]+)_([0-9.]+)").globalMatch(QString::fromUtf8(versions.m_out));
		unsigned int named = 0;
		while (names.hasNext()) {
			const QRegularExpressionMatch m = names.next();
			const auto limit = newest.find(m.captured(1));
			ASSERT_NE(limit, newest.end()) << m.captured(0).toStdString();
			EXPECT_LE(QVersionNumber::fromString(m.captured(2)), limit->second)
				<< file << " needs " << m.captured(0).toStdString();
			++named;
		}
		EXPECT_GT(named, 0u);
		QRegularExpressionMatchIterator paths =
			QRegularExpression("Library r(un)?path: \\[([^\\]]*)\\]").globalMatch(dynamic);
		while (paths.hasNext()) {
			for (const QString & p : paths.next().captured(2).split(':'))
				EXPECT_TRUE(p == "$ORIGIN" || p.startsWith("$ORIGIN/")) << file << " has the run path entry '"
																	   << p.toStdString() << "'";
		}
	}
	EXPECT_EQ(libraries, 1u);
}


// The exported FMU runs in a file system that holds nothing but the unpacked archive, the tests'
// master (fmu_run) and the C and C++ run-time libraries (a chroot; only as root, as CI runs), and
// prints there what it prints outside it.
TEST_F(FMUCoSimulation, ExportedFmuRunsWhereOnlyTheRunTimeLibrariesAre) {
	if (::geteuid() != 0)
		GTEST_SKIP() << "a chroot needs root";
	const std::string fmu = exportAndUnpackWall(2);
	ASSERT_FALSE(HasFailure());
	namespace fs = std::filesystem;
	const std::string root = m_tmp.path() + "/root";
	fs::create_directories(root);
	fs::copy(fmu, root + "/fmu", fs::copy_options::recursive);
	fs::copy_file(HYGRION_FMU_RUN, root + "/fmu_run");
	// the run-time libraries of the master, at their places (the FMU's library needs no others,
	// ExportedLibraryNeedsOnlyTheRunTimeLibraries)
	const test::RunResult ldd = test::runProgram("ldd", { HYGRION_FMU_RUN });
	ASSERT_EQ(ldd.m_exitCode, 0) << ldd.m_err.toStdString();
	const std::set<std::string> runtime = { "libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1",
											"ld-linux-x86-64.so.2" };
	QRegularExpressionMatchIterator libraries = QRegularExpression("(/[^ \\n]+) \\(0x").globalMatch(ldd.m_out);
	unsigned int copied = 0;
	while (libraries.hasNext()) {
		const fs::path path = libraries.next().captured(1).toStdString();
		EXPECT_EQ(runtime.count(path.filename().string()), 1u) << path;
		fs::create_directories(root + path.parent_path().string());
		fs::copy_file(fs::canonical(path), root + path.string());
		++copied;
	}
	EXPECT_EQ(copied, runtime.size()) << ldd.m_out.toStdString();

	const test::RunResult outside = test::runProgram(HYGRION_FMU_RUN, { QString::fromStdString(fmu), "3" });
	ASSERT_EQ(outside.m_exitCode, 0) << outside.m_err.toStdString();
	const test::RunResult inside = test::runProgram("chroot", { QString::fromStdString(root), "/fmu_run", "/fmu", "3" });
	ASSERT_EQ(inside.m_exitCode, 0) << inside.m_out.toStdString() << inside.m_err.toStdString();
	EXPECT_EQ(inside.m_out.toStdString(), outside.m_out.toStdString());
	// a header and the hours 0 to 3
	EXPECT_EQ(inside.m_out.count('\n'), 5);
	EXPECT_TRUE(fs::is_regular_file(root + "/fmu/resources/Project/results/HeatFluxOutside.h6o"));
}


// The inputs of an exported FMU start in the library with the start values its model description
// gives them, those of one function: here the climate conditions' constant values (5 C, 50 %).
TEST_F(FMUCoSimulation, LibraryStartsTheInputsWithTheModelDescriptionsStartValues) {
	const std::string fmu = exportAndUnpackWall(2);
	ASSERT_FALSE(HasFailure());
	std::string guid;
	std::vector<fmi2ValueReference> inputs;
	std::vector<double> described;
	for (const Described & d : readDescription(fmu + "/modelDescription.xml", guid)) {
		if (d.m_causality == "input") {
			inputs.push_back(d.m_reference);
			described.push_back(std::stod(d.m_start));
		}
	}
	ASSERT_EQ(inputs.size(), 4u);
	EXPECT_EQ(described, std::vector<double>({ 5, 50, 5, 50 }));
	test::FmuMaster master(fmu + "/binaries/linux64/two_layer_wall.so");
	const std::string uri = test::FmuMaster::fileUri(fmu + "/resources");
	fmi2Component c = master.instantiate("wall", fmi2CoSimulation, guid.c_str(), uri.c_str(), &master.m_callbacks,
										 fmi2False, fmi2False);
	ASSERT_NE(c, nullptr) << master.allMessages();
	ASSERT_EQ(master.setupExperiment(c, fmi2False, 0, 0, fmi2False, 0), fmi2OK);
	ASSERT_EQ(master.enterInitializationMode(c), fmi2OK);
	std::vector<double> values(inputs.size());
	ASSERT_EQ(master.getReal(c, inputs.data(), inputs.size(), values.data()), fmi2OK);
	EXPECT_EQ(values, described);
	master.freeInstance(c);
}


// The end of the run, one rule for all who take it: the solver's model (the time of the last
// restart block of a HygrionSolver run of the exported project), the project check (the end it
// names for a schedule interval that starts there), the export (the default experiment's stop
// time) and the library (the last step it takes) all end a project's run after the length of its
// simulation period, given by End or by Duration, from 0 or from day 10; the period of 2 days
// and half a second (7 significant digits) is written so that it reads back as that very number
// (172800.5, not the 6 digits 172800 or the end time 1.03681e+06). The output rows lie on the
// project's time axis, from its start to its end.
TEST_F(FMUCoSimulation, ModelCheckExportAndLibraryEndTheRunAlike) {
	const double DAY = 86400.0;
	const double length = 2 * DAY + 0.5;
	const struct {
		const char *	m_what;
		double			m_start;
		bool			m_byEnd;
	} cases[] = {
		{ "End from 0", 0, true },
		{ "Duration from 0", 0, false },
		{ "End from day 10", 10 * DAY, true },
		{ "Duration from day 10", 10 * DAY, false },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		HYGRION::Interval period;
		if (c.m_byEnd)
			period.setStartEnd(c.m_start, c.m_start + length, KOR::Unit("s"));
		else
			period.setStartDuration(c.m_start, length, KOR::Unit("s"));
		const std::string fmu = exportAndUnpackWall(2, [&](HYGRION::Project & p) { p.m_init.m_interval = period; });
		ASSERT_FALSE(HasFailure());

		// the project check: an interval of a schedule that starts at the end is never active,
		// one that starts half a second before is
		HYGRION::Project project;
		project.readXML(fmu + "/resources/Project.h6p", false);
		// (as written: a start of 0 without its unit)
		for (int k = HYGRION::Interval::P_END; k <= HYGRION::Interval::P_DURATION; ++k) {
			EXPECT_EQ(project.m_init.m_interval.m_para[k].name, period.m_para[k].name);
			EXPECT_EQ(project.m_init.m_interval.m_para[k].value, period.m_para[k].value);
		}
		EXPECT_EQ(project.m_init.m_interval.m_para[HYGRION::Interval::P_START].value, c.m_start);
		HYGRION::BoundaryCond probe;
		probe.m_name = "Probe";
		probe.m_scheduleName = "Probe";
		project.m_conditions.m_bcList.push_back(probe);
		HYGRION::Schedule schedule;
		schedule.m_name = "Probe";
		HYGRION::Interval before, atTheEnd;
		before.setStartEnd(length - 0.5, length, KOR::Unit("s"));
		atTheEnd.setStartEnd(length, length + 1, KOR::Unit("s"));
		schedule.m_intervals = { before, atTheEnd };
		project.m_conditions.m_scheduleList.push_back(schedule);
		const std::vector<HyrProjectCheckObject> checked = HyrProjectCheck::checkSchedules(project);
		ASSERT_EQ(checked.size(), 1u);
		EXPECT_EQ(checked[0].m_messages[0].m_id.toStdString(), "BoundaryCondition.ScheduleIntervalAfterEnd");
		EXPECT_EQ(checked[0].m_messages[0].m_text.toStdString(), "Boundary condition 'Probe' uses the schedule 'Probe', "
				  "whose interval #2 starts at 172800 s, at or after the end of the simulation at 172800 s.");

		// the export
		TiXmlDocument doc;
		ASSERT_TRUE(doc.LoadFile((fmu + "/modelDescription.xml").c_str()));
		const TiXmlElement * experiment = doc.RootElement()->FirstChildElement("DefaultExperiment");
		ASSERT_NE(experiment, nullptr);
		EXPECT_STREQ(experiment->Attribute("startTime"), "0.0");
		EXPECT_STREQ(experiment->Attribute("stopTime"), "172800.5");
		const double stopTime = std::stod(experiment->Attribute("stopTime"));
		EXPECT_EQ(stopTime, length);

		// the library
		std::string guid;
		readDescription(fmu + "/modelDescription.xml", guid);
		test::FmuMaster master(fmu + "/binaries/linux64/two_layer_wall.so");
		const std::string uri = test::FmuMaster::fileUri(fmu + "/resources");
		fmi2Component i = master.instantiate("wall", fmi2CoSimulation, guid.c_str(), uri.c_str(), &master.m_callbacks,
											 fmi2False, fmi2False);
		ASSERT_NE(i, nullptr) << master.allMessages();
		ASSERT_EQ(master.setupExperiment(i, fmi2False, 0, 0, fmi2True, stopTime), fmi2OK);
		ASSERT_EQ(master.enterInitializationMode(i), fmi2OK);
		ASSERT_EQ(master.exitInitializationMode(i), fmi2OK) << master.allMessages();
		double t = 0;
		while (t < stopTime) {
			const double h = std::min(DAY, stopTime - t);
			ASSERT_EQ(master.doStep(i, t, h, fmi2True), fmi2OK) << t << " s\n" << master.allMessages();
			t += h;
		}
		EXPECT_EQ(master.doStep(i, t, 0.5, fmi2True), fmi2Error);
		EXPECT_NE(master.messages(fmi2Error).find("The step to 172801 s would go past the end of the run at 172800.5 s"),
				  std::string::npos) << master.messages(fmi2Error);
		fmi2Real last = 0;
		ASSERT_EQ(master.getRealStatus(i, fmi2LastSuccessfulTime, &last), fmi2OK);
		EXPECT_EQ(last, length);
		ASSERT_EQ(master.terminate(i), fmi2OK);
		master.freeInstance(i);
		const auto rows = test::outputSeries(fmu + "/resources/Project/results/Energy.h6o");
		ASSERT_EQ(rows.first.size(), 49u);
		EXPECT_EQ(rows.first.front(), c.m_start);
		EXPECT_EQ(rows.first.back(), c.m_start + 2 * DAY);

		// the solver's model, on the project of the archive
		const std::string solverProject = fmu + "/resources/Solver.h6p";
		std::filesystem::copy_file(fmu + "/resources/Project.h6p", solverProject);
		solve(solverProject);
		EXPECT_EQ(STEPRA::SolverControlFramework::lastRestartBlockTime(KOR::Path(fmu + "/resources/Solver/var/restart.bin")),
				  length);
		EXPECT_EQ(test::outputSeries(fmu + "/resources/Solver/results/Energy.h6o").first, rows.first);
		for (const QString & path : { m_dir + "/project", m_dir + "/two_layer_wall.fmu", QString::fromStdString(fmu) })
			std::filesystem::remove_all(path.toStdString());
	}
}


// The tests' master fmu_run on the exported wall: the inputs at their start values throughout, so
// that nothing jumps at a communication point, every value it prints after a step is the row of
// that hour in the library's output files (which hold 6 digits or more).
TEST_F(FMUCoSimulation, FmuRunPrintsWhatTheWallsOutputFilesHold) {
	const std::string fmu = exportAndUnpackWall(2);
	ASSERT_FALSE(HasFailure());
	const test::RunResult r = test::runProgram(HYGRION_FMU_RUN, { QString::fromStdString(fmu), "6" });
	ASSERT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
	const QStringList lines = QString::fromUtf8(r.m_out).split('\n', Qt::SkipEmptyParts);
	ASSERT_EQ(lines.size(), 8);
	const QStringList names = lines[0].split('\t');
	ASSERT_EQ(names.size(), 11) << lines[0].toStdString();
	for (int j = 1; j < names.size(); ++j) {
		const auto rows = test::outputSeries(fmu + "/resources/Project/results/" + names[j].toStdString() + ".h6o");
		ASSERT_EQ(rows.second.size(), 7u) << names[j].toStdString();
		for (int k = 0; k <= 6; ++k) {
			const double printed = lines[k + 1].split('\t')[j].toDouble();
			EXPECT_NEAR(printed, rows.second[k], 1e-5 * std::fabs(rows.second[k]) + 1e-15)
				<< names[j].toStdString() << " at " << k << " h";
		}
	}
}


// The library lists the variables of a project as the export dialog does, also for the rules
// that leave outputs out and for pipe-collector outputs; otherwise its value references would
// belong to other variables than the model description's.
TEST_F(FMUCoSimulation, LibraryListsTheVariablesOfTheExportDialog) {
	HYGRION::Project p;
	p.readXML(std::string(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p", false);
	test::makeExternal(p, 30);
	p.m_conditions.m_ccList[1].m_name = "Outdoor  RH - here";
	// outputs that give two values, a mean, an unknown quantity
	HYGRION::OutputFile mean = p.m_outputs.m_outputDefinitions.back();
	mean.m_name = "Mean vapour pressure";
	mean.m_spaceType = HYGRION::OutputFile::SPACE_MEAN;
	HYGRION::OutputFile unknown = mean;
	unknown.m_name = "Unknown";
	unknown.m_quantity = "VapourPressur";
	p.m_outputs.m_outputDefinitions.push_back(mean);
	p.m_outputs.m_outputDefinitions.push_back(unknown);
	for (const char * name : { "Mean vapour pressure", "Unknown" }) {
		HYGRION::Assignment a = p.m_assignments.m_assignmentList.back();
		a.m_referenceName = name;
		p.m_assignments.m_assignmentList.push_back(a);
	}
	// a pipe collector at the inside
	HYGRION::BoundaryCond pipe;
	pipe.m_name = "Pipe";
	pipe.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
	pipe.m_kind = HYGRION::BoundaryCond::BK_PIPECOLLECTOR;
	for (HYGRION::BoundaryCond::output_t o : { HYGRION::BoundaryCond::O_PIPE_COLLECTOR_T0,
											   HYGRION::BoundaryCond::O_PIPE_COLLECTOR_TR,
											   HYGRION::BoundaryCond::O_PIPE_COLLECTOR_QDOT })
		pipe.m_outputs[o].setOrClear(HYGRION::KeywordList::Keyword("BoundaryCond::output_t", o), true);
	p.m_conditions.m_bcList.push_back(pipe);
	p.m_conditions.m_interfaceList[1].m_bcReferences.push_back("Pipe");

	HyrFMIExportDialog dialog(m_window.get());
	dialog.prepare(KOR::Path((m_dir + "/wall.h6p").toStdString()), p);
	const std::vector<HSF::Variable> variables = HSF::projectVariables(p, HSF::exportQuantities());
	ASSERT_EQ(variables.size(), dialog.m_variables.size());
	// four inputs, eleven outputs of definitions, three of the pipe collector
	EXPECT_EQ(variables.size(), 18u);
	for (std::size_t i = 0; i < variables.size(); ++i) {
		EXPECT_EQ(variables[i].m_name, dialog.m_variables[i].m_name.toStdString()) << i;
		EXPECT_EQ(variables[i].m_unit, dialog.m_variables[i].m_unit.toStdString()) << i;
		EXPECT_EQ(variables[i].isInput(), dialog.m_variables[i].m_input) << i;
		EXPECT_EQ(variables[i].m_startValue, dialog.m_variables[i].m_startValue) << i;
	}
}


// The model structure of an exported FMU as an importing tool reads it: every output of
// ModelStructure/Outputs carries "dependencies", empty (no output depends on an input of the same
// instant: the library computes the outputs at the end of a step), and lists the outputs of
// ModelVariables, in their order.
TEST_F(FMUCoSimulation, ExportedOutputsDependOnNoInputOfTheSameInstant) {
	const std::string fmu = exportAndUnpackWall(2);
	ASSERT_FALSE(HasFailure());
	std::string guid;
	std::vector<int> outputIndexes;
	int index = 0;
	for (const Described & d : readDescription(fmu + "/modelDescription.xml", guid)) {
		++index;
		if (d.m_causality == "output")
			outputIndexes.push_back(index);
	}
	ASSERT_EQ(outputIndexes.size(), 10u);
	TiXmlDocument doc;
	ASSERT_TRUE(doc.LoadFile((fmu + "/modelDescription.xml").c_str()));
	const TiXmlElement * structure = doc.RootElement()->FirstChildElement("ModelStructure");
	ASSERT_NE(structure, nullptr);
	const TiXmlElement * outputs = structure->FirstChildElement("Outputs");
	ASSERT_NE(outputs, nullptr);
	std::vector<int> listed;
	for (const TiXmlElement * u = outputs->FirstChildElement(); u != nullptr; u = u->NextSiblingElement()) {
		EXPECT_EQ(u->ValueStr(), "Unknown");
		listed.push_back(std::stoi(u->Attribute("index")));
		const char * dependencies = u->Attribute("dependencies");
		ASSERT_NE(dependencies, nullptr) << "output " << listed.back() << " without dependencies";
		EXPECT_STREQ(dependencies, "") << "output " << listed.back();
		EXPECT_EQ(u->Attribute("dependenciesKind"), nullptr);
	}
	EXPECT_EQ(listed, outputIndexes);
}


// Start values that keep the project's values, in the benchmark wall of air flow through a
// lightweight porous layer (HAMSTAD 3) with its outside air and vapour pressures as inputs: an
// External air pressure with the constant value 95000 Pa starts at 95000, one without a constant
// value at 101325 Pa (an air pressure, not the 2000 Pa of a vapour pressure), an External vapour
// pressure without one at 2000 Pa. Each says so in the model description, and the FMU with the
// inputs unset follows HygrionSolver runs of the same wall with these constant values: with
// 101325 Pa on both sides no air flows, with 95000 Pa outside the inside air (101325 Pa)
// flows out through the wall.
TEST_F(FMUCoSimulation, UnsetPressureInputsStartAtTheProjectsOrTheAirsValues) {
	typedef HYGRION::ClimateCond CC;
	const auto writeWall = [&](const QString & dir, const std::string & name, bool external, double gasPressure) {
		QDir().mkpath(dir + "/materials");
		const QString material = "HAMSTAD_BM3_LightweightMaterial_1003.m6";
		QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/../resources/DB_materials/" + material, dir + "/materials/" + material);
		HYGRION::Project p;
		p.readXML(std::string(HYGRION_EXAMPLES_DIR) + "/Validation_HAMSTAD_BM3/HAMSTAD_BM3.h6p", false);
		p.m_init.m_interval = HYGRION::Interval();
		p.m_init.m_interval.setStartDuration(0, 2, KOR::Unit("h"));
		p.m_outputs.m_grids.front().m_intervals.front().m_para[HYGRION::Interval::P_STEPSIZE].set("StepSize", 1,
																									KOR::Unit("h"));
		test::tightenTolerances(p);
		const auto constant = [](CC & cc, double value) {
			cc.m_kind = CC::CK_CONSTANT;
			cc.m_filename = KOR::Path();
			cc.m_para[CC::P_CONSTANT_VALUE].set("ConstantValue", value, KOR::Unit("Pa"));
		};
		CC vapour;
		vapour.m_name = "Exterior vapour pressure";
		vapour.m_type = CC::CC_VAPOR_PRESSURE;
		for (CC & cc : p.m_conditions.m_ccList) {
			if (cc.m_name == "Interior air pressure")
				constant(cc, 101325);
			if (cc.m_name != "Exterior air pressure")
				continue;
			if (!external)
				constant(cc, gasPressure);
			else {
				cc.m_kind = CC::CK_EXTERNAL;
				cc.m_para[CC::P_CONSTANT_VALUE] = KOR::Parameter();
				if (gasPressure > 0)
					cc.m_para[CC::P_CONSTANT_VALUE].set("ConstantValue", gasPressure, KOR::Unit("Pa"));
			}
		}
		if (external)
			vapour.m_kind = CC::CK_EXTERNAL;
		else
			constant(vapour, 2000);
		p.m_conditions.m_ccList.push_back(vapour);
		for (HYGRION::BoundaryCond & bc : p.m_conditions.m_bcList) {
			if (bc.m_name != "Exterior vapour" && bc.m_name != "Exterior air")
				continue;
			bc.m_flag[HYGRION::BoundaryCond::F_USE_VAPOR_PRESSURE].set("UseVaporPressure", "true");
			bc.m_ccReferences[CC::CC_VAPOR_PRESSURE] = vapour.m_name;
		}
		const std::string file = (dir + "/").toStdString() + name;
		EXPECT_TRUE(p.writeXML(file, false));
		return file;
	};

	const struct {
		const char *	m_what;
		double			m_given;
		const char *	m_start;
		double			m_pressure;
	} cases[] = { { "given", 95000, "95000", 95000 }, { "none", 0, "101325", 101325 } };
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		const QString dir = m_dir + "/" + c.m_what;
		const std::string fmu = exportAndUnpack(writeWall(dir + "/project", "bm3.h6p", true, c.m_given),
												QString("bm3_%1.fmu").arg(c.m_what), std::string("bm3_") + c.m_what);
		ASSERT_FALSE(HasFailure());
		std::string guid;
		std::map<std::string, Described> described;
		for (const Described & d : readDescription(fmu + "/modelDescription.xml", guid))
			described[d.m_name] = d;
		ASSERT_EQ(described.count("ClimateCond.Exterior_air_pressure"), 1u);
		ASSERT_EQ(described.count("ClimateCond.Exterior_vapour_pressure"), 1u);
		EXPECT_EQ(described["ClimateCond.Exterior_air_pressure"].m_start, c.m_start);
		EXPECT_EQ(described["ClimateCond.Exterior_vapour_pressure"].m_start, "2000");
		const fmi2ValueReference airFlux = described["AirFlux"].m_reference;
		const fmi2ValueReference gain = described["MoistureGainExterior"].m_reference;
		ASSERT_GT(airFlux, 0u);
		ASSERT_GT(gain, 0u);

		// the inputs unset, two hourly steps
		test::FmuMaster master(fmu + "/binaries/linux64/bm3.so");
		fmi2Component f = master.instantiate("bm3", fmi2CoSimulation, guid.c_str(),
											 test::FmuMaster::fileUri(fmu + "/resources").c_str(), &master.m_callbacks,
											 fmi2False, fmi2False);
		ASSERT_NE(f, nullptr) << master.allMessages();
		ASSERT_EQ(master.setupExperiment(f, fmi2False, 0, 0, fmi2True, 7200), fmi2OK);
		ASSERT_EQ(master.enterInitializationMode(f), fmi2OK);
		ASSERT_EQ(master.exitInitializationMode(f), fmi2OK) << master.allMessages();
		std::vector<double> fluxes, gains;
		for (int k = 0; k < 2; ++k) {
			ASSERT_EQ(master.doStep(f, 3600.0 * k, 3600, fmi2True), fmi2OK) << master.allMessages();
			double values[2];
			const fmi2ValueReference refs[2] = { airFlux, gain };
			ASSERT_EQ(master.getReal(f, refs, 2, values), fmi2OK);
			fluxes.push_back(values[0]);
			gains.push_back(values[1]);
		}
		master.freeInstance(f);
		EXPECT_EQ(master.messages(fmi2Error), "");

		// HygrionSolver with the pressures as constant values
		const std::string results = solve(writeWall(dir + "/reference", "reference.h6p", false, c.m_pressure));
		const auto solverFlux = test::outputSeries(results + "/AirFlux.h6o");
		const auto solverGain = test::outputSeries(results + "/MoistureGainExterior.h6o");
		ASSERT_EQ(solverFlux.second.size(), 3u);
		ASSERT_EQ(solverGain.second.size(), 3u);
		for (int k = 0; k < 2; ++k) {
			EXPECT_NEAR(fluxes[k], solverFlux.second[k + 1], 1e-4 * std::fabs(solverFlux.second[k + 1]) + 1e-12) << k + 1 << " h";
			EXPECT_NEAR(gains[k], solverGain.second[k + 1], 1e-4 * std::fabs(solverGain.second[k + 1])) << k + 1 << " h";
		}
		if (c.m_pressure == 101325) {
			// the same pressure on both sides: no air flow
			EXPECT_LT(std::fabs(fluxes[1]), 1e-9);
		}
		else {
			// 6325 Pa difference, the flux positive from outside to inside is negative
			EXPECT_LT(fluxes[1], -1e-3);
		}
	}
}


// A project whose FMU could never start is not exported: a Temperature output on the left or right
// side of a range (HygrionSolver refuses it with "Invalid assignment location ..."), or an
// External climate condition whose constant value no importing tool could set as start value.
// The export says why, in the solver's and the library's words, before its dialog opens, and
// writes nothing; "Check project" reports the same reasons as errors.
TEST_F(FMUCoSimulation, ExportRefusesAProjectWhoseFmuCouldNeverStart) {
	const struct {
		const char *									m_what;
		std::function<void(HYGRION::Project &)>			m_change;
		std::string										m_reason;
		const char *									m_id;
	} cases[] = {
		{ "temperature at the left", [](HYGRION::Project & p) { addTemperatureAt(p, HYGRION::Assignment::SL_LEFT); },
		  "Invalid assignment location 'Left' for output of quantity 'Temperature'.", "Output.LocationInvalid" },
		{ "temperature at the right", [](HYGRION::Project & p) { addTemperatureAt(p, HYGRION::Assignment::SL_RIGHT); },
		  "Invalid assignment location 'Right' for output of quantity 'Temperature'.", "Output.LocationInvalid" },
		{ "constant value out of range", [](HYGRION::Project & p) {
			  p.m_conditions.m_ccList[0].m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].set("ConstantValue", 150,
																							 KOR::Unit("C")); },
		  "The constant value 150 C of the External climate condition 'Outdoor temperature' lies outside the range of "
		  "its input, -100 C to 100 C.", "ClimateData.ExternalConstantValueInvalid" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		const QString projectDir = m_dir + "/" + c.m_what;
		const std::string project = writeWall(projectDir, "wall.h6p", [&](HYGRION::Project & p) {
			test::makeExternal(p, 2);
			c.m_change(p);
		});
		closeProject();
		HyrProjectHandler::instance().loadProject(m_window.get(), QString::fromStdString(project));
		ASSERT_TRUE(HyrProjectHandler::instance().isValid());
		// the solver refuses it (for the place of the output), the check finds it
		const std::vector<HyrProjectCheckObject> found = HyrProjectCheck::checkProject(HyrProjectHandler::instance().project(),
																				   HyrProjectHandler::instance());
		std::vector<std::string> errors;
		for (const HyrProjectCheckObject & o : found) {
			for (const HyrProjectCheckMessage & m : o.m_messages) {
				if (m.m_severity == HyrProjectCheckMessage::SV_ERROR)
					errors.push_back(m.m_id.toStdString() + " " + m.m_text.toStdString());
			}
		}
		EXPECT_EQ(errors, std::vector<std::string>({ std::string(c.m_id) + " " + c.m_reason }));
		if (std::string(c.m_id) == "Output.LocationInvalid") {
			const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM, { "--test-init", QString::fromStdString(project) });
			EXPECT_NE(r.m_exitCode, 0);
			EXPECT_NE((r.m_out + r.m_err).indexOf(QByteArray::fromStdString(c.m_reason)), -1)
				<< r.m_out.toStdString() << r.m_err.toStdString();
		}

		const QString archive = projectDir + "/wall.fmu";
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		test::action(*m_window, "actionFileExportFMU")->trigger();
		ASSERT_EQ(dialogs.m_seen.size(), 1u) << dialogs.classes();
		EXPECT_EQ(dialogs.m_seen[0].m_className, "QMessageBox");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "FMU Export Error");
		EXPECT_EQ(dialogs.m_seen[0].m_text.toStdString(), "The project cannot be exported as an FMU:\n\n" + c.m_reason
				  + "\n\n\"Check project\" reports this with advice.");
		EXPECT_FALSE(QFileInfo::exists(archive));
	}
}


namespace {

/*! Sets parameter 'index' of the category to 'value' in 'unit'. */
void setParameter(KOR::Parameter & p, const char * category, int index, double value, const char * unit) {
	p.set(HYGRION::KeywordList::Keyword(category, index), value, KOR::Unit(unit));
}

/*! Every error of a check result as "id: text" followed by its explanation lines. */
std::vector<std::string> errorsOf(const std::vector<HyrProjectCheckObject> & found) {
	std::vector<std::string> errors;
	for (const HyrProjectCheckObject & o : found) {
		for (const HyrProjectCheckMessage & m : o.m_messages) {
			if (m.m_severity != HyrProjectCheckMessage::SV_ERROR)
				continue;
			std::string e = m.m_id.toStdString() + ": " + m.m_text.toStdString();
			for (const HyrProjectCheckExplanation & x : m.m_explanations)
				e += "\n  " + x.m_text.toStdString();
			errors.push_back(e);
		}
	}
	return errors;
}

} // namespace


void FMUCoSimulation::expectOneTruth(const std::string & what, const QString & projectDir, const std::string & project,
									 Outcome outcome, const std::vector<std::string> & named, test::FmuMaster & master,
									 const std::string & guid)
{
	const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM, { "--test-init", QString::fromStdString(project) });
	const bool solverRefuses = r.m_exitCode != 0;
	EXPECT_EQ(solverRefuses, outcome != RUNS) << r.m_out.toStdString() << r.m_err.toStdString();

	// the check, and the export before its dialog
	closeProject();
	{
		test::ModalScript loading;
		HyrProjectHandler::instance().loadProject(m_window.get(), QString::fromStdString(project));
	}
	bool checkRefuses = true;
	bool exportRefuses = true;
	std::vector<std::string> errors;
	if (HyrProjectHandler::instance().isValid()) {
		errors = errorsOf(HyrProjectCheck::checkProject(HyrProjectHandler::instance().project(),
														HyrProjectHandler::instance()));
		checkRefuses = !errors.empty();
		test::ModalScript dialogs;
		test::action(*m_window, "actionFileExportFMU")->trigger();
		ASSERT_GE(dialogs.m_seen.size(), 1u);
		exportRefuses = dialogs.m_seen[0].m_title == "FMU Export Error";
		if (exportRefuses && !errors.empty()) {
			// quoting the check's first error
			const std::string first = errors[0].substr(errors[0].find(": ") + 2);
			EXPECT_NE(dialogs.m_seen[0].m_text.toStdString().find(first.substr(0, first.find("\n  "))), std::string::npos)
				<< dialogs.m_seen[0].m_text.toStdString() << "\n" << errors[0];
		}
	}
	EXPECT_EQ(checkRefuses, solverRefuses) << ::testing::PrintToString(errors) << r.m_out.toStdString();
	EXPECT_EQ(exportRefuses, outcome == REFUSED) << ::testing::PrintToString(errors);
	for (const std::string & text : named)
		EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&text](const std::string & e) {
			return e.find(text) != std::string::npos; })) << text << "\n" << ::testing::PrintToString(errors);

	// the FMU with the project in its resources
	const std::string resources = m_tmp.path() + "/resources of " + what;
	std::filesystem::create_directories(resources);
	std::filesystem::copy(projectDir.toStdString(), resources, std::filesystem::copy_options::recursive);
	std::filesystem::rename(resources + "/" + QFileInfo(QString::fromStdString(project)).fileName().toStdString(),
							resources + "/Project.h6p");
	bool fmuFails = true;
	fmi2Component i = master.instantiate("row", fmi2CoSimulation, guid.c_str(),
										 test::FmuMaster::fileUri(resources).c_str(), &master.m_callbacks, fmi2False,
										 fmi2False);
	if (i != nullptr) {
		fmuFails = master.setupExperiment(i, fmi2False, 0, 0, fmi2False, 0) != fmi2OK
			|| master.enterInitializationMode(i) != fmi2OK || master.exitInitializationMode(i) != fmi2OK
			|| master.doStep(i, 0, 3600, fmi2True) != fmi2OK;
		if (!fmuFails)
			master.terminate(i);
		master.freeInstance(i);
	}
	EXPECT_EQ(fmuFails, outcome == REFUSED) << master.allMessages();
	std::filesystem::remove_all(resources);
	std::filesystem::remove_all(projectDir.toStdString());
}


// What HygrionSolver refuses at its set-up for a reason in the project itself is an error of
// "Check project" with the solver's own message, and the FMU export refuses the project before
// its dialog opens, naming that message: one row per reason of the set-up's code, each checked
// against HygrionSolver --test-init. The wall itself passes all three.
TEST_F(FMUCoSimulation, CheckAndExportRefuseWhatTheSolversSetUpRefuses) {
	using HYGRION::Interval;
	const char * const IV = "Interval::para_t";
	const char * const SS = "SolverSettings::para_t";
	const struct {
		const char *							m_what;
		std::function<void(HYGRION::Project &)>	m_change;
		/*! The solver's message; @DIR@ the project's folder. */
		std::string								m_reason;
		/*! The id of the check's error that carries it. */
		const char *							m_id;
		/*! What the check's error says instead, where it words the reason for the editor's user
			(a missing file named as missing); empty: the solver's message.
		*/
		std::string								m_checkReason = std::string();
	} cases[] = {
		{ "both End and Duration", [&](HYGRION::Project & p) {
			  Interval & i = p.m_init.m_interval;
			  setParameter(i.m_para[Interval::P_START], IV, Interval::P_START, 10, "d");
			  setParameter(i.m_para[Interval::P_END], IV, Interval::P_END, 12, "d");
			  setParameter(i.m_para[Interval::P_DURATION], IV, Interval::P_DURATION, 5, "d"); },
		  "Interval defines both END and DURATION parameter, only one is allowed.", "Project.SetupRefused" },
		{ "a start after the end", [&](HYGRION::Project & p) {
			  setParameter(p.m_init.m_interval.m_para[Interval::P_START], IV, Interval::P_START, 20, "d");
			  setParameter(p.m_init.m_interval.m_para[Interval::P_END], IV, Interval::P_END, 12, "d"); },
		  "End time point preceedes start time point in interval.", "Project.SetupRefused" },
		{ "an end beyond 10000 years", [&](HYGRION::Project & p) {
			  setParameter(p.m_init.m_interval.m_para[Interval::P_END], IV, Interval::P_END, 5e6, "d"); },
		  "Simulation interval: the simulation ends at 5e+06 d, beyond the limit of 3650000 d (10000 years).",
		  "Project.SetupRefused" },
		{ "an output step of 0", [&](HYGRION::Project & p) {
			  Interval & i = p.m_outputs.m_grids.front().m_intervals.front();
			  setParameter(i.m_para[Interval::P_STEPSIZE], IV, Interval::P_STEPSIZE, 0, "h"); },
		  "STEPSIZE  parameter of interval #1 in Output Grid 'hourly' is <= 0 (which is invalid).", "Project.SetupRefused" },
		{ "more output times than a grid counts", [&](HYGRION::Project & p) {
			  Interval & i = p.m_outputs.m_grids.front().m_intervals.front();
			  setParameter(i.m_para[Interval::P_STEPSIZE], IV, Interval::P_STEPSIZE, 1e-3, "s"); },
		  // 365 d / 1 ms = 3.1536e10 output times
		  "Interval #1 of output grid 'hourly': StepSize 0.001 s gives 3.1536e+10 output times within the simulation, "
		  "more than the limit of 4294967295.", "Project.SetupRefused" },
		{ "an output grid without intervals", [](HYGRION::Project & p) { p.m_outputs.m_grids.front().m_intervals.clear(); },
		  "Output Grid 'hourly' does not have any intervals.", "Project.SetupRefused" },
		{ "a material file that is missing", [](HYGRION::Project & p) {
			  p.m_materials.m_materialReferences.front().m_filename = KOR::Path("${Project Directory}/materials/Nothing_101.m6"); },
		  "Cannot open file: '@DIR@/materials/Nothing_101.m6'", "Material.FileUnreadable",
		  "Error: material file is missing: '@DIR@/materials/Nothing_101.m6'." },
		// the check names a folder as the solver does, not as a file of an unknown format
		{ "a folder named as a climate file", [this](HYGRION::Project & p) {
			  QDir().mkpath(m_dir + "/a folder named as a climate file/climate/Folder.ccd");
			  p.m_conditions.m_ccList[0].m_filename = KOR::Path("${Project Directory}/climate/Folder.ccd"); },
		  "Climate data file '@DIR@/climate/Folder.ccd' is a folder, not a file.", "ClimateData.CustomFileInvalid" },
		{ "a relative humidity in kg above 1", [&](HYGRION::Project & p) {
			  p.m_conditions.m_icList[1].m_value.set("Value", 60, KOR::Unit("kg")); },
		  "Parameter 'Value' of condition 'Initial humidity' has the value '60 kg' in a unit that cannot be converted to '%'.",
		  "Project.SetupRefused" },
		{ "a relative humidity in kg below 1", [&](HYGRION::Project & p) {
			  p.m_conditions.m_icList[1].m_value.set("Value", 0.6, KOR::Unit("kg")); },
		  "Parameter 'Value' of condition 'Initial humidity' has the value '0.6 kg' in a unit that cannot be converted to '%'.",
		  "Project.SetupRefused" },
		{ "an exchange coefficient in kg", [](HYGRION::Project & p) {
			  p.m_conditions.m_bcList[0].m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].set("ExchangeCoefficient", 25,
																								  KOR::Unit("kg")); },
		  "Parameter 'ExchangeCoefficient' of condition 'Outside heat' has the value '25 kg' in a unit that cannot be "
		  "converted to 'W/m2K'.", "BoundaryCondition.ParameterOutOfRange" },
		{ "an output in a unit of another kind", [](HYGRION::Project & p) {
			  for (HYGRION::OutputFile & o : p.m_outputs.m_outputDefinitions)
				  if (o.m_name == "RelativeHumidity")
					  o.m_valueUnit = "kg"; },
		  "Unit kg requested for output file RelativeHumidity cannot be converted to base unit % defined for output "
		  "quantity RelativeHumidity.", "Project.SetupRefused" },
		{ "an initial temperature of 2000 C", [](HYGRION::Project & p) {
			  p.m_conditions.m_icList[0].m_value.set("Value", 2000, KOR::Unit("C")); },
		  "Initial condition 'Initial temperature' has the temperature 2000 C, outside the range of -123.15 C to 1000 C "
		  "that the model can start from.", "Project.SetupRefused" },
		{ "a negative MinTimeStep", [&](HYGRION::Project & p) {
			  setParameter(p.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_MIN_TIME_STEP], SS,
						   HYGRION::SolverSettings::P_MIN_TIME_STEP, -1, "s"); },
		  "Error initializing solver: SolverParameter 'MinTimeStep' is -1 s, but must not be negative.",
		  "Project.SetupRefused" },
		{ "a MaxKrylovDim below 1", [&](HYGRION::Project & p) {
			  setParameter(p.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_MAX_KRYLOV_DIM], SS,
						   HYGRION::SolverSettings::P_MAX_KRYLOV_DIM, 0.5, "---"); },
		  "Error initializing solver: SolverParameter 'MaxKrylovDim' is smaller than/ equal to zero.", "Project.SetupRefused" },
		{ "an output named as the assessments' outputs", [](HYGRION::Project & p) {
			  p.m_outputs.m_outputDefinitions.front().m_name = "Internal_MoistMassIntegral";
			  for (HYGRION::Assignment & a : p.m_assignments.m_assignmentList)
				  if (a.m_type == HYGRION::Assignment::ST_OUTPUT && a.m_referenceName == "Energy")
					  a.m_referenceName = "Internal_MoistMassIntegral"; },
		  "Output name 'Internal_MoistMassIntegral' is reserved for the outputs of assessments.", "Project.SetupRefused" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		const QString projectDir = m_dir + "/" + c.m_what;
		const std::string project = writeWall(projectDir, "wall.h6p", c.m_change);
		const auto inProject = [&projectDir](std::string text) {
			const std::string::size_type dir = text.find("@DIR@");
			if (dir != std::string::npos)
				text.replace(dir, 5, projectDir.toStdString());
			return text;
		};
		const std::string reason = inProject(c.m_reason);
		const std::string checkReason = c.m_checkReason.empty() ? reason : inProject(c.m_checkReason);

		// HygrionSolver refuses the project with the message
		const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM, { "--test-init", QString::fromStdString(project) });
		EXPECT_NE(r.m_exitCode, 0);
		EXPECT_NE((r.m_out + r.m_err).indexOf(QByteArray::fromStdString(reason)), -1)
			<< r.m_out.toStdString() << r.m_err.toStdString();

		// the check has it as its one error
		closeProject();
		HyrProjectHandler::instance().loadProject(m_window.get(), QString::fromStdString(project));
		ASSERT_TRUE(HyrProjectHandler::instance().isValid());
		const std::vector<std::string> errors = errorsOf(HyrProjectCheck::checkProject(HyrProjectHandler::instance().project(),
																					 HyrProjectHandler::instance()));
		EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
		if (!errors.empty()) {
			EXPECT_EQ(errors[0].compare(0, std::strlen(c.m_id) + 2, std::string(c.m_id) + ": "), 0) << errors[0];
			EXPECT_NE(errors[0].find(checkReason), std::string::npos) << errors[0];
		}

		// the export quotes the check's error before anything is asked and writes nothing
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		test::action(*m_window, "actionFileExportFMU")->trigger();
		ASSERT_EQ(dialogs.m_seen.size(), 1u) << dialogs.classes();
		EXPECT_EQ(dialogs.m_seen[0].m_title, "FMU Export Error");
		EXPECT_NE(dialogs.m_seen[0].m_text.indexOf(QString::fromStdString(checkReason)), -1)
			<< dialogs.m_seen[0].m_text.toStdString();
		EXPECT_TRUE(QDir(projectDir).entryList({ "*.fmu" }, QDir::Files).isEmpty());
	}

	// the wall as it is: no error, and the export opens its dialog
	const std::string wall = writeWall(m_dir + "/as it is", "wall.h6p", [](HYGRION::Project &) {});
	closeProject();
	HyrProjectHandler::instance().loadProject(m_window.get(), QString::fromStdString(wall));
	ASSERT_TRUE(HyrProjectHandler::instance().isValid());
	EXPECT_EQ(errorsOf(HyrProjectCheck::checkProject(HyrProjectHandler::instance().project(), HyrProjectHandler::instance())),
			  std::vector<std::string>());
	const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM, { "--test-init", QString::fromStdString(wall) });
	EXPECT_EQ(r.m_exitCode, 0) << r.m_out.toStdString() << r.m_err.toStdString();
}


// "Check project" and the FMU export judge the files as they are when the user asks, without a
// reload: a climate file moved away after loading is an error of both, put back it is none; a
// project opened with its climate file missing is clean once the file is copied in; a material
// file that loses its thermal conductivity on disk is an error until it is written back.
TEST_F(FMUCoSimulation, CheckAndExportJudgeTheFilesAsTheyAreNow) {
	const QString projectDir = m_dir + "/wall";
	const std::string project = writeWall(projectDir, "wall.h6p", [](HYGRION::Project &) {});
	const QString climate = projectDir + "/climate/IndoorTemperature.ccd";
	const QString aside = m_dir + "/IndoorTemperature.ccd";
	const QString material = projectDir + "/materials/Masonry_101.m6";

	// the errors of "Check project" as its dialog shows them
	const auto checkDialog = [this] {
		int shown = 0;
		test::ModalScript dialogs({ [&shown](QWidget * d) {
			if (qobject_cast<HyrMaterialCheckDialog *>(d) != nullptr)
				++shown;
			static_cast<QDialog *>(d)->reject();
		} });
		test::action(*m_window, "actionCheckProject")->trigger();
		EXPECT_EQ(shown, 1);
		return errorsOf(m_window->projectCheckResult());
	};
	// what the export does: "refused: <box text>" or "written"
	const auto exportFmu = [this, &projectDir] {
		const QString archive = projectDir + "/wall.fmu";
		QFile::remove(archive);
		test::ModalScript dialogs({ generateFmu(archive), test::click(QMessageBox::Ok) });
		test::action(*m_window, "actionFileExportFMU")->trigger();
		if (!dialogs.m_seen.empty() && dialogs.m_seen[0].m_title == "FMU Export Error")
			return "refused: " + dialogs.m_seen[0].m_text.toStdString();
		return std::string(QFileInfo(archive).isFile() ? "written" : "neither refused nor written");
	};
	const auto names = [](const std::vector<std::string> & errors, const QString & what) {
		return std::any_of(errors.begin(), errors.end(), [&](const std::string & e) {
			return e.find(what.toStdString()) != std::string::npos;
		});
	};

	closeProject();
	HyrProjectHandler::instance().loadProject(m_window.get(), QString::fromStdString(project));
	ASSERT_TRUE(HyrProjectHandler::instance().isValid());
	EXPECT_EQ(checkDialog(), std::vector<std::string>());
	EXPECT_EQ(exportFmu(), "written");

	// moved away after loading
	ASSERT_TRUE(QFile::rename(climate, aside));
	std::vector<std::string> errors = checkDialog();
	EXPECT_TRUE(names(errors, "IndoorTemperature.ccd")) << ::testing::PrintToString(errors);
	// the mark shows the result of that run
	EXPECT_EQ(m_window->projectCheckMaxSeverity(), HyrProjectCheckMessage::SV_ERROR);
	std::string exported = exportFmu();
	EXPECT_EQ(exported.rfind("refused: ", 0), 0u) << exported;
	EXPECT_NE(exported.find("IndoorTemperature.ccd"), std::string::npos) << exported;

	// put back
	ASSERT_TRUE(QFile::rename(aside, climate));
	EXPECT_EQ(checkDialog(), std::vector<std::string>());
	EXPECT_LT(m_window->projectCheckMaxSeverity(), HyrProjectCheckMessage::SV_ERROR);
	EXPECT_EQ(exportFmu(), "written");

	// opened while the file is missing, then copied in
	closeProject();
	ASSERT_TRUE(QFile::rename(climate, aside));
	HyrProjectHandler::instance().loadProject(m_window.get(), QString::fromStdString(project));
	ASSERT_TRUE(HyrProjectHandler::instance().isValid());
	EXPECT_EQ(m_window->projectCheckMaxSeverity(), HyrProjectCheckMessage::SV_ERROR);
	ASSERT_TRUE(QFile::copy(aside, climate));
	EXPECT_EQ(checkDialog(), std::vector<std::string>());
	EXPECT_EQ(exportFmu(), "written");

	// a material file changed on disk: without LAMBDA, then as it was
	const QByteArray original = test::fileBytes(material);
	QByteArray withoutLambda = original;
	const int lambda = withoutLambda.indexOf("  LAMBDA");
	ASSERT_GE(lambda, 0);
	withoutLambda.remove(lambda, withoutLambda.indexOf('\n', lambda) + 1 - lambda);
	ASSERT_TRUE(test::writeText(material, withoutLambda));
	errors = checkDialog();
	EXPECT_TRUE(names(errors, "LAMBDA") || names(errors, "thermal transport")) << ::testing::PrintToString(errors);
	exported = exportFmu();
	EXPECT_EQ(exported.rfind("refused: ", 0), 0u) << exported;
	ASSERT_TRUE(test::writeText(material, original));
	EXPECT_EQ(checkDialog(), std::vector<std::string>());
	EXPECT_EQ(exportFmu(), "written");
}


// A TMPDIR that is missing, a file or not writable (/proc takes no folder, not even from root)
// leaves a valid project valid: the check's trial of the whole set-up makes its folder elsewhere,
// the check lists no error, and the export writes the FMU.
TEST_F(FMUCoSimulation, CheckAndExportNeedNoUsableTmpdir) {
	const std::string project = writeWall(m_dir + "/wall", "wall.h6p", [](HYGRION::Project &) {});
	test::writeText(m_dir + "/a file", "not a folder");
	closeProject();
	HyrProjectHandler::instance().loadProject(m_window.get(), QString::fromStdString(project));
	ASSERT_TRUE(HyrProjectHandler::instance().isValid());
	// the program's private folder in the system's temporary folder, which takes over: made by
	// this test, it goes again
	const test::FolderLeftAsFound systemFolder("/tmp/kor-" + std::to_string(::getuid()));
	const struct {
		const char *	m_what;
		QString			m_tmpdir;
	} cases[] = {
		{ "missing", m_dir + "/no such folder" },
		{ "a file", m_dir + "/a file" },
		{ "not writable", "/proc" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		const test::ScopedEnvironment tmpdir("TMPDIR", c.m_tmpdir.toLocal8Bit().constData());
		const std::vector<HyrProjectCheckObject> found =
			HyrProjectCheck::checkProject(HyrProjectHandler::instance().project(), HyrProjectHandler::instance());
		EXPECT_EQ(errorsOf(found), std::vector<std::string>());
		for (const HyrProjectCheckObject & o : found)
			EXPECT_NE(o.m_messages.front().m_id, "Project.SetupTrialUnavailable");
		const QString archive = m_dir + "/wall/wall.fmu";
		QFile::remove(archive);
		{
			test::ModalScript dialogs({ generateFmu(archive), test::click(QMessageBox::Ok) });
			test::action(*m_window, "actionFileExportFMU")->trigger();
			ASSERT_EQ(dialogs.m_seen.size(), 2u) << dialogs.m_seen[0].m_text.toStdString();
			EXPECT_EQ(dialogs.m_seen[1].m_text, "FMU '" + archive + "' created.");
		}
		EXPECT_TRUE(QFileInfo(archive).isFile());
	}

	// no folder at all for the trial: a warning about the check, no error, and the export writes
	HYGRION_MODEL::TrialFolder::m_basesReplacement = [] { return std::vector<std::filesystem::path>{ "/proc" }; };
	const test::OnExit restoreBases([] { HYGRION_MODEL::TrialFolder::m_basesReplacement = nullptr; });
	const std::vector<HyrProjectCheckObject> found =
		HyrProjectCheck::checkProject(HyrProjectHandler::instance().project(), HyrProjectHandler::instance());
	EXPECT_EQ(errorsOf(found), std::vector<std::string>());
	const bool warned = std::any_of(found.begin(), found.end(), [](const HyrProjectCheckObject & o) {
		return o.m_messages.front().m_id == "Project.SetupTrialUnavailable"
			&& o.m_messages.front().m_severity == HyrProjectCheckMessage::SV_WARNING;
	});
	EXPECT_TRUE(warned);
	const QString archive = m_dir + "/wall/wall.fmu";
	QFile::remove(archive);
	{
		test::ModalScript dialogs({ generateFmu(archive), test::click(QMessageBox::Ok) });
		test::action(*m_window, "actionFileExportFMU")->trigger();
		ASSERT_EQ(dialogs.m_seen.size(), 2u) << dialogs.m_seen[0].m_text.toStdString();
	}
	EXPECT_TRUE(QFileInfo(archive).isFile());
}


// Every shipped example, opened from a copy of its folder as the welcome page opens it: "Check
// project" finds no error, HygrionSolver passes its set-up, the FMU export writes the archive, and
// the FMU starts and takes its first step.
TEST_F(FMUCoSimulation, ShippedExamplesAreFreeOfErrorsAndExport) {
	const QString examples = QString(HYGRION_BUILD_RESOURCES_DIR) + "/examples";
	QStringList projects;
	for (QDirIterator it(examples, { "*.h6p" }, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
		projects << it.next();
	projects.sort();
	ASSERT_GE(projects.size(), 7) << projects.join("\n").toStdString();
	for (const QString & original : projects) {
		const QString folder = QFileInfo(original).absolutePath();
		SCOPED_TRACE(original.toStdString());
		// the files of the folder (links to the databases' files) copied with their sub-folders
		const QString copy = m_dir + "/" + QFileInfo(folder).fileName();
		for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
			const QString file = it.next();
			const QString target = copy + file.mid(folder.size());
			ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
			ASSERT_TRUE(QFile::copy(file, target)) << file.toStdString();
			QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
		}
		const QString project = copy + original.mid(folder.size());

		const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM, { "--test-init", project });
		EXPECT_EQ(r.m_exitCode, 0) << r.m_out.toStdString() << r.m_err.toStdString();

		closeProject();
		HyrProjectHandler::instance().loadProject(m_window.get(), project);
		ASSERT_TRUE(HyrProjectHandler::instance().isValid());
		EXPECT_EQ(errorsOf(HyrProjectCheck::checkProject(HyrProjectHandler::instance().project(),
														 HyrProjectHandler::instance())), std::vector<std::string>());

		const QString archive = copy + "/" + QFileInfo(project).completeBaseName() + ".fmu";
		test::ModalScript dialogs({ generateFmu(archive), test::click(QMessageBox::Ok) });
		test::action(*m_window, "actionFileExportFMU")->trigger();
		ASSERT_EQ(dialogs.m_seen.size(), 2u) << dialogs.classes();
		EXPECT_EQ(dialogs.m_seen[1].m_text, "FMU '" + archive + "' created.");
		EXPECT_TRUE(QFileInfo(archive).isFile());

		// and the FMU starts and takes its first hour
		const QString unpacked = copy + "/fmu";
		const test::RunResult unzip = test::runProgram(HYGRION_UNZIP, { "-q", archive, "-d", unpacked });
		ASSERT_EQ(unzip.m_exitCode, 0) << unzip.m_err.toStdString();
		std::string guid;
		readDescription((unpacked + "/modelDescription.xml").toStdString(), guid);
		test::FmuMaster master((unpacked + "/binaries/linux64/" + QFileInfo(project).completeBaseName() + ".so").toStdString());
		fmi2Component i = master.instantiate("example", fmi2CoSimulation, guid.c_str(),
											 test::FmuMaster::fileUri((unpacked + "/resources").toStdString()).c_str(),
											 &master.m_callbacks, fmi2False, fmi2False);
		ASSERT_NE(i, nullptr) << master.allMessages();
		EXPECT_EQ(master.setupExperiment(i, fmi2False, 0, 0, fmi2False, 0), fmi2OK);
		EXPECT_EQ(master.enterInitializationMode(i), fmi2OK);
		EXPECT_EQ(master.exitInitializationMode(i), fmi2OK) << master.allMessages();
		EXPECT_EQ(master.doStep(i, 0, 3600, fmi2True), fmi2OK) << master.allMessages();
		master.terminate(i);
		master.freeInstance(i);
	}
}


namespace {

/*! The example wall's grid made nx x ny x nz elements: the masonry in the first nx - 1 columns,
	the plaster in the last, every assignment over the whole height and depth, those on the left
	in the first column, those on the right in the last, those of elements over all columns.
*/
void resizeWall(HYGRION::Project & p, unsigned int nx, unsigned int ny, unsigned int nz) {
	HYGRION::Disc & d = p.m_discretization;
	d.m_xSteps.m_data.assign(nx - 1, 0.2 / (nx - 1));
	d.m_xSteps.m_data.push_back(0.05);
	d.m_ySteps.m_data.assign(ny, 1.0 / ny);
	d.m_zSteps.m_data.assign(nz, 1.0 / nz);
	for (HYGRION::Assignment & a : p.m_assignments.m_assignmentList) {
		unsigned int x1 = 0, x2 = nx - 1;
		if (a.m_location == HYGRION::Assignment::SL_LEFT || a.m_referenceName == "Masonry")
			x2 = a.m_referenceName == "Masonry" ? nx - 2 : 0;
		if (a.m_location == HYGRION::Assignment::SL_RIGHT || a.m_referenceName == "Insulating plaster")
			x1 = nx - 1;
		a.m_range.set(x1, 0, 0, x2, ny - 1, nz - 1);
	}
}

/*! The output definition 'name' of the project. */
HYGRION::OutputFile & outputNamed(HYGRION::Project & p, const std::string & name) {
	for (HYGRION::OutputFile & o : p.m_outputs.m_outputDefinitions)
		if (o.m_name == name)
			return o;
	throw std::runtime_error("no output " + name);
}

/*! An output of the relative humidity at the coordinate x (y and z 0) of the wall. */
void addOutputAt(HYGRION::Project & p, double x) {
	HYGRION::OutputFile output = outputNamed(p, "RelativeHumidity");
	output.m_name = "RelativeHumidityAtPoint";
	p.m_outputs.m_outputDefinitions.push_back(output);
	HYGRION::Assignment a(HYGRION::Assignment::ST_OUTPUT);
	a.m_location = HYGRION::Assignment::SL_COORDINATE;
	a.m_referenceName = output.m_name;
	a.m_x = x;
	a.m_y = 0;
	a.m_z = 0;
	p.m_assignments.m_assignmentList.push_back(a);
}

/*! The wall made a heat-only model: module BEHeat, the vapour conditions gone from the
	interfaces; 'keepMoistureOutputs' keeps the outputs of the moisture fluxes as they are.
*/
void makeHeatOnly(HYGRION::Project & p, bool keepMoistureOutputs) {
	p.m_init.m_balanceEquationModule = "BEHeat";
	for (HYGRION::Interface & i : p.m_conditions.m_interfaceList)
		i.m_bcReferences.resize(1);
	if (keepMoistureOutputs)
		return;
	std::vector<HYGRION::Assignment> & assignments = p.m_assignments.m_assignmentList;
	assignments.erase(std::remove_if(assignments.begin(), assignments.end(), [](const HYGRION::Assignment & a) {
		return a.m_type == HYGRION::Assignment::ST_OUTPUT && a.m_referenceName.find("Moisture") == 0;
	}), assignments.end());
	std::vector<HYGRION::OutputFile> & outputs = p.m_outputs.m_outputDefinitions;
	outputs.erase(std::remove_if(outputs.begin(), outputs.end(), [](const HYGRION::OutputFile & o) {
		return o.m_name.find("Moisture") == 0;
	}), outputs.end());
}

} // namespace


// One truth for a project with one change to the example wall: HygrionSolver --test-init refuses
// it exactly when "Check project" lists an error, exactly when the FMU export refuses it before
// its dialog opens, exactly when an FMU whose resources hold the project fails at its
// initialisation or its first step (the library of an FMU exported from the wall as it is, with
// the project's folder as its resources). A project that Hygrion6 does not open counts as
// refused by the check and the export. Rows a solver refuses and rows it runs, each as the
// solver has it.
TEST_F(FMUCoSimulation, SolverCheckExportAndFmuAgreeOnOneChangeProjects) {
	using HYGRION::Interval;
	using SS = HYGRION::SolverSettings;
	const char * const IV = "Interval::para_t";
	const char * const SP = "SolverSettings::para_t";
	const auto solverParameter = [SP](HYGRION::Project & p, int index, double value, const char * unit) {
		setParameter(p.m_init.m_solverSettings.m_para[index], SP, index, value, unit);
	};
	const auto external = [](HYGRION::Project & p, int index, double value, const char * unit) {
		test::makeExternal(p, 30);
		KOR::Parameter & constant = p.m_conditions.m_ccList[static_cast<std::size_t>(index)]
										.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE];
		if (unit == nullptr)
			constant = KOR::Parameter();
		else
			constant.set(constant.name, value, KOR::Unit(unit));
	};
	const auto withMaterial = [](HYGRION::Project & p, const char * fixture) {
		p.m_materials.m_materialReferences.front().m_filename =
			KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/" + fixture);
	};
	const struct {
		const char *							m_what;
		std::function<void(HYGRION::Project &)>	m_change;
		Outcome									m_outcome;
		/*! Texts that the check's errors hold, each in one of them. */
		std::vector<std::string>				m_named = std::vector<std::string>();
	} cases[] = {
		// External conditions: the constant is the solver's value and the FMU's start value
		{ "External conditions with their constants", [](HYGRION::Project & p) { test::makeExternal(p, 30); }, RUNS },
		{ "an External relative humidity of 150 %", [&](HYGRION::Project & p) { external(p, 1, 150, "%"); }, REFUSED,
		  { "The constant value 150 % of the External climate condition" } },
		{ "an External temperature of -300 C", [&](HYGRION::Project & p) { external(p, 0, -300, "C"); }, REFUSED,
		  { "The constant value -300 C of the External climate condition" } },
		{ "an External condition without a constant", [&](HYGRION::Project & p) { external(p, 0, 0, nullptr); },
		  SOLVER_REFUSES, { "ClimateData.ExternalConstantValueMissing: Missing parameter in climate condition" } },
		// the simulation period must hold time, an output grid's interval need not
		{ "End 0 d", [&](HYGRION::Project & p) {
			  setParameter(p.m_init.m_interval.m_para[Interval::P_END], IV, Interval::P_END, 0, "d"); }, REFUSED,
		  { "The simulation period is empty" } },
		{ "End at the Start", [&](HYGRION::Project & p) {
			  setParameter(p.m_init.m_interval.m_para[Interval::P_START], IV, Interval::P_START, 30, "d");
			  setParameter(p.m_init.m_interval.m_para[Interval::P_END], IV, Interval::P_END, 30, "d"); }, REFUSED,
		  { "The simulation period is empty" } },
		{ "Duration 0", [&](HYGRION::Project & p) {
			  Interval & i = p.m_init.m_interval;
			  i.m_para[Interval::P_END] = KOR::Parameter();
			  setParameter(i.m_para[Interval::P_DURATION], IV, Interval::P_DURATION, 0, "d"); }, REFUSED,
		  { "The simulation period is empty" } },
		{ "an output grid interval of Duration 0", [&](HYGRION::Project & p) {
			  std::vector<Interval> & intervals = p.m_outputs.m_grids.front().m_intervals;
			  Interval empty = intervals.front();
			  empty.m_para[Interval::P_END] = KOR::Parameter();
			  setParameter(empty.m_para[Interval::P_DURATION], IV, Interval::P_DURATION, 0, "d");
			  intervals.insert(intervals.begin(), empty); }, RUNS },
		// the solver's reason for a material, in the check's explanation
		{ "a material without LAMBDA", [&](HYGRION::Project & p) { withMaterial(p, "Masonry_without_LAMBDA.m6"); }, REFUSED,
		  { "thermal transport" } },
		{ "a material without RHO", [&](HYGRION::Project & p) { withMaterial(p, "Masonry_without_RHO.m6"); }, REFUSED,
		  { "RHO" } },
		// two errors of the materials: the missing file is restated by the check, the missing
		// LAMBDA of the other material is not
		{ "a missing material file and a material without LAMBDA", [&](HYGRION::Project & p) {
			  p.m_materials.m_materialReferences[1].m_filename =
				  KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/Masonry_without_LAMBDA.m6");
			  p.m_materials.m_materialReferences[0].m_filename = KOR::Path("${Project Directory}/materials/Nothing_101.m6"); },
		  REFUSED, { "Nothing_101.m6", "thermal transport" } },
		// the solver's refusals of the outputs, the grid and the modules
		{ "a heat flux output in kg", [](HYGRION::Project & p) { outputNamed(p, "HeatFluxOutside").m_valueUnit = "kg"; },
		  REFUSED },
		{ "an integral of the heat flux in W/m2", [](HYGRION::Project & p) {
			  outputNamed(p, "HeatGainOutside").m_valueUnit = "W/m2"; }, REFUSED },
		{ "a heat-only model with its moisture flux outputs", [](HYGRION::Project & p) { makeHeatOnly(p, true); },
		  REFUSED },
		{ "an output at 0.5 m of the 0.25 m wall", [](HYGRION::Project & p) { addOutputAt(p, 0.5); }, REFUSED },
		{ "ADI on 3 elements", [](HYGRION::Project & p) {
			  resizeWall(p, 3, 1, 1);
			  p.m_init.m_solverSettings.m_integrator = SS::I_ADI; }, REFUSED },
		{ "ADI on 47 x 2 x 2 elements", [](HYGRION::Project & p) {
			  resizeWall(p, 47, 2, 2);
			  p.m_init.m_solverSettings.m_integrator = SS::I_ADI; }, REFUSED },
		{ "GMRES with the ADI preconditioner on 47 x 2 x 2 elements", [](HYGRION::Project & p) {
			  resizeWall(p, 47, 2, 2);
			  p.m_init.m_solverSettings.m_lesSolver = SS::LES_GMRES;
			  p.m_init.m_solverSettings.m_preconditioner = SS::PC_ADI; }, REFUSED },
		{ "BEHeatPollutant without pollutant data", [](HYGRION::Project & p) {
			  p.m_init.m_balanceEquationModule = "BEHeatPollutant"; }, REFUSED },
		{ "a boundary condition naming a missing climate condition", [](HYGRION::Project & p) {
			  p.m_conditions.m_bcList[0].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE] = "Nowhere temperature"; },
		  REFUSED },
		{ "an interface naming a missing boundary condition", [](HYGRION::Project & p) {
			  p.m_conditions.m_interfaceList[0].m_bcReferences[0] = "Nothing"; }, REFUSED },
		{ "a temperature reference to a relative humidity", [](HYGRION::Project & p) {
			  p.m_conditions.m_bcList[0].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE] = "Outdoor RH"; }, REFUSED },
		{ "a missing climate file", [](HYGRION::Project & p) {
			  p.m_conditions.m_ccList[0].m_filename = KOR::Path("${Project Directory}/climate/Nothing.ccd"); }, REFUSED },
		{ "an unknown module", [](HYGRION::Project & p) { p.m_init.m_balanceEquationModule = "BEHeatMoistureFoam"; },
		  REFUSED },
		{ "an output of an unknown quantity", [](HYGRION::Project & p) {
			  outputNamed(p, "VapourPressure").m_quantity = "VapourPressureOfTheMoon"; }, REFUSED },
		// the project data and the solver settings
		{ "Start, End and Duration", [&](HYGRION::Project & p) {
			  Interval & i = p.m_init.m_interval;
			  setParameter(i.m_para[Interval::P_START], IV, Interval::P_START, 10, "d");
			  setParameter(i.m_para[Interval::P_DURATION], IV, Interval::P_DURATION, 5, "d"); }, REFUSED },
		{ "a start after the end", [&](HYGRION::Project & p) {
			  setParameter(p.m_init.m_interval.m_para[Interval::P_START], IV, Interval::P_START, 400, "d"); }, REFUSED },
		{ "a negative RelTol", [&](HYGRION::Project & p) { solverParameter(p, SS::P_REL_TOL, -1e-5, "---"); }, REFUSED },
		{ "MaxTimeStep 0", [&](HYGRION::Project & p) { solverParameter(p, SS::P_MAX_TIME_STEP, 0, "min"); }, REFUSED },
		{ "a negative MinTimeStep", [&](HYGRION::Project & p) { solverParameter(p, SS::P_MIN_TIME_STEP, -1, "s"); },
		  REFUSED },
		{ "MaxTimeStep below MinTimeStep", [&](HYGRION::Project & p) {
			  solverParameter(p, SS::P_MIN_TIME_STEP, 20, "min"); }, REFUSED },
		{ "MaxKrylovDim 0.5", [&](HYGRION::Project & p) { solverParameter(p, SS::P_MAX_KRYLOV_DIM, 0.5, "---"); },
		  REFUSED },
		{ "a negative IterativeSolverConvCoeff", [&](HYGRION::Project & p) {
			  solverParameter(p, SS::P_ITERATIVE_SOLVER_CONV_COEFF, -0.1, "---"); }, REFUSED },
		{ "a negative AbsTolEnergy", [&](HYGRION::Project & p) { solverParameter(p, SS::P_ABS_TOL_ENERGY, -1, "J"); },
		  REFUSED },
		{ "a material assignment to a missing material", [](HYGRION::Project & p) {
			  for (HYGRION::Assignment & a : p.m_assignments.m_assignmentList)
				  if (a.m_referenceName == "Masonry")
					  a.m_referenceName = "Granite"; }, REFUSED },
		{ "a missing material file", [](HYGRION::Project & p) {
			  p.m_materials.m_materialReferences.front().m_filename = KOR::Path("${Project Directory}/materials/Nothing_101.m6"); },
		  REFUSED },
		{ "an initial relative humidity of 150 %", [](HYGRION::Project & p) {
			  p.m_conditions.m_icList[1].m_value.set("Value", 150, KOR::Unit("%")); }, REFUSED },
		{ "an initial temperature in %", [](HYGRION::Project & p) {
			  p.m_conditions.m_icList[0].m_value.set("Value", 20, KOR::Unit("%")); }, REFUSED },
		{ "an initial temperature of 2000 C", [](HYGRION::Project & p) {
			  p.m_conditions.m_icList[0].m_value.set("Value", 2000, KOR::Unit("C")); }, REFUSED },
		{ "an output on a missing output grid", [](HYGRION::Project & p) {
			  outputNamed(p, "Energy").m_gridName = "daily"; }, REFUSED },
		{ "two outputs of one name", [](HYGRION::Project & p) { outputNamed(p, "Moisture").m_name = "Energy"; }, REFUSED },
		{ "an interface assignment to a missing interface", [](HYGRION::Project & p) {
			  for (HYGRION::Assignment & a : p.m_assignments.m_assignmentList)
				  if (a.m_type == HYGRION::Assignment::ST_INTERFACE && a.m_referenceName == "Outside")
					  a.m_referenceName = "Nowhere"; }, REFUSED },
		{ "an output step of 0", [&](HYGRION::Project & p) {
			  Interval & i = p.m_outputs.m_grids.front().m_intervals.front();
			  setParameter(i.m_para[Interval::P_STEPSIZE], IV, Interval::P_STEPSIZE, 0, "h"); }, REFUSED },
		{ "an exchange coefficient in kg", [](HYGRION::Project & p) {
			  p.m_conditions.m_bcList[0].m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].set("ExchangeCoefficient", 25,
																								  KOR::Unit("kg")); },
		  REFUSED },
		{ "a relative humidity output in kg", [](HYGRION::Project & p) {
			  outputNamed(p, "RelativeHumidity").m_valueUnit = "kg"; }, REFUSED },
		{ "an output named as the assessments' outputs", [](HYGRION::Project & p) {
			  outputNamed(p, "Energy").m_name = "Internal_MoistMassIntegral";
			  for (HYGRION::Assignment & a : p.m_assignments.m_assignmentList)
				  if (a.m_type == HYGRION::Assignment::ST_OUTPUT && a.m_referenceName == "Energy")
					  a.m_referenceName = "Internal_MoistMassIntegral"; }, REFUSED },
		// changes a user makes that the solver runs
		{ "the wall as it is", [](HYGRION::Project &) {}, RUNS },
		{ "an output at 0.1 m", [](HYGRION::Project & p) { addOutputAt(p, 0.1); }, RUNS },
		{ "a heat-only model without moisture flux outputs", [](HYGRION::Project & p) { makeHeatOnly(p, false); }, RUNS },
		{ "ADI on 47 x 2 elements", [](HYGRION::Project & p) {
			  resizeWall(p, 47, 2, 1);
			  p.m_init.m_solverSettings.m_integrator = SS::I_ADI; }, RUNS },
		{ "ADI on 6 elements", [](HYGRION::Project & p) {
			  resizeWall(p, 6, 1, 1);
			  p.m_init.m_solverSettings.m_integrator = SS::I_ADI; }, RUNS },
		{ "KLU on 10 x 3 elements", [](HYGRION::Project & p) {
			  resizeWall(p, 10, 3, 1);
			  p.m_init.m_solverSettings.m_lesSolver = SS::LES_KLU; }, RUNS },
		{ "the implicit Euler integrator", [](HYGRION::Project & p) {
			  p.m_init.m_solverSettings.m_integrator = SS::I_IMPLICIT_EULER; }, RUNS },
		{ "a Duration in place of the End", [&](HYGRION::Project & p) {
			  Interval & i = p.m_init.m_interval;
			  i.m_para[Interval::P_END] = KOR::Parameter();
			  setParameter(i.m_para[Interval::P_DURATION], IV, Interval::P_DURATION, 30, "d"); }, RUNS },
		{ "End and Duration", [&](HYGRION::Project & p) {
			  setParameter(p.m_init.m_interval.m_para[Interval::P_DURATION], IV, Interval::P_DURATION, 30, "d"); },
		  REFUSED },
		{ "MaxTimeStep unset", [](HYGRION::Project & p) {
			  p.m_init.m_solverSettings.m_para[SS::P_MAX_TIME_STEP] = KOR::Parameter(); }, RUNS },
		{ "AbsTolEnergy 0", [&](HYGRION::Project & p) { solverParameter(p, SS::P_ABS_TOL_ENERGY, 0, "J"); }, RUNS },
		{ "an initial relative humidity of 100 %", [](HYGRION::Project & p) {
			  p.m_conditions.m_icList[1].m_value.set("Value", 100, KOR::Unit("%")); }, RUNS },
		{ "a heat flux output in kW/m2", [](HYGRION::Project & p) { outputNamed(p, "HeatFluxOutside").m_valueUnit = "kW/m2"; },
		  RUNS },
	};
	ASSERT_GE(sizeof(cases) / sizeof(cases[0]), 51u);

	// the library of an FMU of the wall as it is
	std::string guid;
	const std::string library = exportWallAsItIs(guid);
	ASSERT_FALSE(HasFailure());
	test::FmuMaster master(library);

	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		const QString projectDir = m_dir + "/" + c.m_what;
		expectOneTruth(c.m_what, projectDir, writeWall(projectDir, "wall.h6p", c.m_change), c.m_outcome, c.m_named, master,
					   guid);
	}
}


namespace {

/*! The example wall made a salt balance project with sodium chloride (halite and its solution)
	from the database file 'database' (as the project names it), the Kirchhoff potential off, which
	the salt balance does not take.
*/
void makeSaltBalance(HYGRION::Project & p, const std::string & database) {
	p.m_init.m_balanceEquationModule = "BEHeatMoistureSalt";
	p.m_init.m_modelSettingsSalt.m_saltDatabase = KOR::Path(database);
	p.m_init.m_modelSettingsSalt.m_saltSpeciesIDs = "NaCl NaCl(aq)";
	p.m_init.m_flag[HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL].setOrClear("UseKirchhoffPotential", false);
}

/*! The material file text of 'base' (the example's masonry) as its variant of a pore space that
	halite clogs by 'content' kg/m3: its comment gives the salt content, its storage the water of
	'share' of the pores at every suction, its conductivity that of the base over the same share.
*/
QByteArray cloggedVariant(QByteArray base, const char * content, double share) {
	const int comments = base.indexOf("  COMMENTS");
	base.replace(comments, base.indexOf('\n', comments) - comments,
				 QByteArray("  COMMENTS                 = en:SALT_CONTENT=") + content + " kg/m3");
	// the water contents of the storage and of the conductivity's axis, THETA_EFF among them
	const auto scaleLine = [&base, share](const QByteArray & head, int line) {
		int at = base.indexOf(head);
		for (int l = 0; l < line; ++l)
			at = base.indexOf('\n', at) + 1;
		const int end = base.indexOf('\n', at);
		QList<QByteArray> numbers = base.mid(at, end - at).simplified().split(' ');
		for (QByteArray & n : numbers)
			n = QByteArray::number(n.toDouble() * share, 'g', 6);
		base.replace(at, end - at, "      " + numbers.join("  "));
	};
	const int eff = base.indexOf("  THETA_EFF");
	base.replace(eff, base.indexOf('\n', eff) - eff,
				 "  THETA_EFF                = " + QByteArray::number(0.3 * share, 'g', 6) + " m3/m3");
	scaleLine("Theta_l(pC)_de", 2);
	scaleLine("pC(Theta_l)_de", 1);
	scaleLine("lgKl(Theta_l)", 1);
	return base;
}

} // namespace


// One truth for salt balance projects, beside that of the one-change projects: halite with its
// database in the project's folder or at an absolute path, a clogged variant of the masonry, and
// what the salt balance refuses (the Kirchhoff potential, the ice model, a database that is not
// there, a species it does not hold). "Check project" sets the salt chemistry up as the solver
// does, with the project's folder known: it accepts what HygrionSolver --test-init, the export
// and the FMU accept, and names what they refuse. The FMU exported from a project they all run
// carries its salt database and starts.
TEST_F(FMUCoSimulation, SolverCheckExportAndFmuAgreeOnSaltProjects) {
	const QString database = QString(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_nacl.sdb";
	const QString elsewhere = m_dir + "/databases/salt.sdb";
	ASSERT_TRUE(QDir().mkpath(m_dir + "/databases"));
	ASSERT_TRUE(QFile::copy(database, elsewhere));
	const std::string inProjectFolder = "${Project Directory}/salt.sdb";
	const struct {
		const char *														m_what;
		std::function<void(HYGRION::Project &, const QString & projectDir)>	m_change;
		Outcome																m_outcome;
		/*! Texts that the check's errors hold, each in one of them. */
		std::vector<std::string>											m_named = std::vector<std::string>();
	} cases[] = {
		{ "halite, the database in the project's folder", [&](HYGRION::Project & p, const QString &) {
			  makeSaltBalance(p, inProjectFolder); }, RUNS },
		{ "halite, the database at an absolute path", [&](HYGRION::Project & p, const QString &) {
			  makeSaltBalance(p, elsewhere.toStdString()); }, RUNS },
		{ "halite with a clogged variant of the masonry", [&](HYGRION::Project & p, const QString & projectDir) {
			  makeSaltBalance(p, inProjectFolder);
			  const QByteArray masonry = test::fileBytes(projectDir + "/materials/Masonry_101.m6");
			  ASSERT_TRUE(test::writeText(projectDir + "/materials/Masonry_100101.m6", cloggedVariant(masonry, "5", 0.9)));
			  resizeWall(p, 3, 1, 1);
			  HYGRION::MaterialReference variant = p.m_materials.m_materialReferences.front();
			  variant.m_displayName = "Masonry with halite";
			  variant.m_filename = KOR::Path("${Project Directory}/materials/Masonry_100101.m6");
			  p.m_materials.m_materialReferences.push_back(variant);
			  HYGRION::Assignment a(HYGRION::Assignment::ST_MATERIAL);
			  a.m_location = HYGRION::Assignment::SL_ELEMENT;
			  a.m_referenceName = variant.m_displayName;
			  a.m_range.set(1, 0, 0, 1, 0, 0);
			  p.m_assignments.m_assignmentList.push_back(a); }, RUNS },
		{ "halite and the Kirchhoff potential", [&](HYGRION::Project & p, const QString &) {
			  makeSaltBalance(p, inProjectFolder);
			  p.m_init.m_flag[HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL].setOrClear("UseKirchhoffPotential", true); },
		  REFUSED, { "Cannot use Kirchhoff potential in combination with salt balance equation." } },
		{ "halite and the ice model", [&](HYGRION::Project & p, const QString &) {
			  makeSaltBalance(p, inProjectFolder);
			  p.m_init.m_flag[HYGRION::Init::SF_USE_ICE].setOrClear("UseIce", true); },
		  REFUSED, { "Cannot use ice model in combination with salt balance equation." } },
		{ "a salt database that is not there", [&](HYGRION::Project & p, const QString &) {
			  makeSaltBalance(p, "${Project Directory}/no-salt.sdb"); }, REFUSED, { "no-salt.sdb" } },
		{ "a species the database does not hold", [&](HYGRION::Project & p, const QString &) {
			  makeSaltBalance(p, inProjectFolder);
			  p.m_init.m_modelSettingsSalt.m_saltSpeciesIDs = "KCl KCl(aq)"; }, REFUSED, { "KCl" } },
	};

	// the library of an FMU of the wall as it is
	std::string guid;
	const std::string library = exportWallAsItIs(guid);
	ASSERT_FALSE(HasFailure());
	test::FmuMaster master(library);

	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		const QString projectDir = m_dir + "/" + c.m_what;
		const std::string project = writeWall(projectDir, "salt.h6p", [&](HYGRION::Project & p) {
			ASSERT_TRUE(QFile::copy(database, projectDir + "/salt.sdb"));
			c.m_change(p, projectDir);
		});
		// what all of them run is exported through the menu: its FMU holds the salt database and
		// starts, wherever the project's database lay
		if (c.m_outcome == RUNS) {
			const std::string exported = exportAndUnpack(project, "salt.fmu", "salt-fmu");
			EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(exported + "/resources/materials/salt.sdb")));
			std::string exportedGuid;
			readDescription(exported + "/modelDescription.xml", exportedGuid);
			{
				test::FmuMaster own(exported + "/binaries/linux64/salt.so");
				fmi2Component i = own.instantiate("exported", fmi2CoSimulation, exportedGuid.c_str(),
												  test::FmuMaster::fileUri(exported + "/resources").c_str(),
												  &own.m_callbacks, fmi2False, fmi2False);
				ASSERT_NE(i, nullptr) << own.allMessages();
				EXPECT_EQ(own.setupExperiment(i, fmi2False, 0, 0, fmi2False, 0), fmi2OK);
				EXPECT_EQ(own.enterInitializationMode(i), fmi2OK) << own.allMessages();
				EXPECT_EQ(own.exitInitializationMode(i), fmi2OK) << own.allMessages();
				EXPECT_EQ(own.doStep(i, 0, 3600, fmi2True), fmi2OK) << own.allMessages();
				own.terminate(i);
				own.freeInstance(i);
			}
			std::filesystem::remove_all(exported);
			QFile::remove(m_dir + "/salt.fmu");
		}
		expectOneTruth(c.m_what, projectDir, project, c.m_outcome, c.m_named, master, guid);
	}
}
