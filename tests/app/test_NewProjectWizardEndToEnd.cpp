#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include "HyrProjectHandler.h"
#include "NewProjectEndToEndFixture.h"
#include "TestProcess.h"

namespace {

/*! Time column (first column) of every data row of a text output file; the header ends with
	the first empty line.
*/
std::vector<double> outputTimes(const QString & file) {
	const QStringList lines = QString::fromUtf8(test::fileBytes(file)).split('\n');
	std::vector<double> times;
	bool inData = false;
	for (const QString & line : lines) {
		if (!inData) {
			inData = line.trimmed().isEmpty();
			continue;
		}
		if (line.trimmed().isEmpty())
			continue;
		times.push_back(line.split('\t', Qt::SkipEmptyParts).at(0).trimmed().toDouble());
	}
	return times;
}

using test::WizardRun;

const std::vector<std::string> TEN = { "Temperature profile", "Relative humidity profile", "Moisture content profile",
	"Moisture content integral", "Surface temperature - outer surface", "Surface temperature - inner surface",
	"Surface relative humidity - outer surface", "Surface relative humidity - inner surface",
	"Surface heat flux - outer surface", "Surface heat flux - inner surface" };
const std::vector<std::string> FIVE = { "Temperature profile", "Surface temperature - outer surface",
	"Surface temperature - inner surface", "Surface heat flux - outer surface", "Surface heat flux - inner surface" };
const std::vector<std::string> PROFILES = { "Temperature profile", "Relative humidity profile", "Moisture content profile",
	"Moisture content integral" };

/*! The assistant's projects computed: discretised, run by HygrionSolver, their outputs checked. */
class NewProjectEndToEnd : public test::NewProjectEndToEndFixture {
protected:
	/*! The project of the run, made, saved, discretised by HygrionDiscretiser into a copy and
		computed by HygrionSolver; checks the outputs.
	*/
	void createAndCompute(const WizardRun & run) {
		const QString name = "project";
		const QString file = createAndSave(run, name);
		ASSERT_FALSE(file.isEmpty());
		const HYGRION::Project & project = m_window->projectHandler().project();
		unsigned int interfaceAssignments = 0;
		for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
			interfaceAssignments += a.m_type == HYGRION::Assignment::ST_INTERFACE ? 1 : 0;
		EXPECT_EQ(interfaceAssignments, run.m_interfaceAssignments);
		EXPECT_EQ(project.m_conditions.m_interfaceList.size(), 2u);
		EXPECT_EQ(project.m_assessment.m_assessmentTypes.empty(), !run.m_assessments);
		const QString dir = QFileInfo(file).absolutePath();

		const test::ProcessResult disc = test::runProcess(HYGRION_DISCRETISER,
			{ "--mode=auto", file.toStdString(), "-o", (dir + "/d.h6p").toStdString() }, dir.toStdString());
		EXPECT_EQ(disc.exitCode, 0) << disc.out << disc.err;
		EXPECT_TRUE(QFile::exists(dir + "/d.h6p"));

		const test::ProcessResult solver = test::runProcess(HYGRION_SOLVER_PROGRAM, { "--num-threads=1", file.toStdString() },
															dir.toStdString());
		ASSERT_EQ(solver.exitCode, 0) << solver.out << solver.err;
		// the conditions that the engineering interfaces generate themselves are not "missing"
		const QString screenLog = QString::fromUtf8(test::fileBytes(dir + "/" + name + "/log/screenlog.txt"));
		EXPECT_FALSE(screenLog.isEmpty());
		EXPECT_FALSE(screenLog.contains("is not defined")) << screenLog.toStdString();

		const QString results = dir + "/" + name + "/results";
		const QStringList files = QDir(results).entryList(QStringList() << "*.h6o", QDir::Files, QDir::Name);
		for (const std::string & output : run.m_outputs)
			EXPECT_TRUE(files.contains(QString::fromStdString(output) + ".h6o")) << output << "\n"
				<< files.join("\n").toStdString();
		int internal = 0;
		for (const QString & f : files)
			internal += f.startsWith("Internal_") ? 1 : 0;
		EXPECT_EQ(internal > 0, run.m_assessments) << files.join("\n").toStdString();
		EXPECT_EQ(files.size() - internal, static_cast<int>(run.m_outputs.size())) << files.join("\n").toStdString();

		// profiles every 1.5 d = 36 h over 9 d = 216 h, single values every hour
		std::vector<double> expected;
		for (int h = 0; h <= 216; h += 36)
			expected.push_back(h);
		EXPECT_EQ(outputTimes(results + "/Temperature profile.h6o"), expected);
		if (run.m_geometryType <= 1) {
			const std::vector<double> hourly = outputTimes(results + "/Surface temperature - outer surface.h6o");
			ASSERT_EQ(hourly.size(), 217u);
			for (std::size_t i = 0; i < hourly.size(); ++i)
				EXPECT_EQ(hourly[i], static_cast<double>(i));
		}
	}
};

} // namespace


TEST_F(NewProjectEndToEnd, HygrothermalWall) {
	createAndCompute({ "hygrothermal wall", false, 0, "Location.c6b", TEN, true, 2 });
}


TEST_F(NewProjectEndToEnd, PureThermalWall) {
	createAndCompute({ "pure thermal wall", true, 0, "Location.c6b", FIVE, false, 2 });
}


TEST_F(NewProjectEndToEnd, HygrothermalFloor) {
	createAndCompute({ "hygrothermal floor", false, 1, "Location.c6b", TEN, true, 2 });
}


TEST_F(NewProjectEndToEnd, TwoDimensionalConstruction) {
	// the interfaces are created but not assigned
	createAndCompute({ "2D construction", false, 2, "Location.c6b", PROFILES, true, 0 });
}


TEST_F(NewProjectEndToEnd, HygrothermalWallWithEpwLocationFile) {
	// the dynamic outdoor climate with standard rain takes the rain from the EPW file itself
	createAndCompute({ "EPW location file", false, 0, "Location.c6b", TEN, true, 2, "Synthetic.epw" });
}
