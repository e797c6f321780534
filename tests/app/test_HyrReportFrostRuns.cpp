// The frost-risk frame on the results of real runs of the solver: the frost areas it lists are
// those that frost_areas.py finds on its own in the same ice-check output and geometry files.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "HyrReportFrameAssessmentFrostRisk.h"
#include "HyrReportOutput1D.h"
#include "ReportTestSupport.h"

namespace {

typedef std::vector<std::string> Rows;

/*! Runs a program; its exit code (-1 when it did not finish), standard output in 'out'. */
int run(const QString & program, const QStringList & arguments, const QString & workingDir, QString & out) {
	QProcess process;
	process.setWorkingDirectory(workingDir);
	process.start(program, arguments);
	if (!process.waitForFinished(240000)) {
		process.kill();
		process.waitForFinished();
		return -1;
	}
	out = QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
	return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class HyrReportFrostRunsTest : public test::ReportFrameTest {
protected:
	/*! Copies the project of the test data and its materials into the test folder, computes it
		on one thread and loads it; false when the solver failed.
	*/
	bool solve(const std::string & name) {
		QDir().mkpath(dir() + "/materials");
		for (const char * material : { "Masonry_101.m6", "InsulatingPlaster_102.m6" })
			QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/materials/" + material, dir() + "/materials/" + material);
		const std::string text = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/app/" + name + ".h6p");
		const QString project = QString::fromStdString(m_tmp.writeFile(name + ".h6p", text));
		QString out;
		// the restart file at the end only: a restart block per hourly output costs minutes
		const int rc = run(HYGRION_SOLVER_PROGRAM, { "--verbosity-level=0", "--num-threads=1",
													 "--disable-periodic-restart-file-writing", project }, dir(), out);
		EXPECT_EQ(rc, 0) << out.toStdString();
		loadProject(text, name + ".h6p");
		return rc == 0;
	}

	/*! The areas frost_areas.py finds in the ice-check output of the project, as the frame's
		table rows ("<no.> | <position> | <thickness> | <materials>"); the cell ranges in 'cells'.
	*/
	Rows independentAreas(const std::string & name, std::vector<std::string> & cells) {
		const QString output = dir() + "/" + QString::fromStdString(name) + "/results/Internal_IceCheckIntegral.h6o";
		QString out;
		EXPECT_EQ(run(PYTHON3_EXECUTABLE, { FROST_AREAS_SCRIPT, output, dir() + "/" + QString::fromStdString(name) + ".h6p" },
					  dir(), out), 0) << out.toStdString();
		Rows rows;
		for (const QString & line : out.split('\n', Qt::SkipEmptyParts)) {
			// first last position thickness materials...
			const QStringList fields = line.split(' ');
			if (fields.size() < 4)
				continue;
			cells.push_back((fields[0] + "-" + fields[1]).toStdString());
			rows.push_back(std::to_string(rows.size() + 1) + " | " + fields[2].toStdString() + " | "
						   + fields[3].toStdString() + " | " + fields.mid(4).join(' ').toStdString());
		}
		return rows;
	}

	HyrReportFrameAssessmentFrostRisk * render1D() {
		m_report = std::make_unique<HyrReportOutput1D>(&settings(), 10);
		render(*m_report);
		return frame<HyrReportFrameAssessmentFrostRisk>(*m_report, 10);
	}

	std::unique_ptr<HyrReportOutput1D>	m_report;
};


TEST_F(HyrReportFrostRunsTest, ExampleWallTenYearsWithoutFrost) {
	// the two-layer wall under the DIN 4108-3 climates with all four assessments of the reports
	ASSERT_TRUE(solve("frost_example_wall"));
	HyrReportFrameAssessmentFrostRisk * f = render1D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_resultTable),
			  Rows({ "No area with frost risk found. | ", "Construction fulfills the frost criterion. | " }));
	std::vector<std::string> cells;
	EXPECT_TRUE(independentAreas("frost_example_wall", cells).empty());
	// the output covers ten years and all 30 cells
	EXPECT_TRUE(m_report->m_outputHelper.m_calculationFinished);
}


TEST_F(HyrReportFrostRunsTest, WetMasonryFreezesAtTheOutside) {
	// 250 mm of masonry at 0.2 m3/m3 for a year at -10 C outside
	ASSERT_TRUE(solve("frost_masonry"));
	HyrReportFrameAssessmentFrostRisk * f = render1D();
	ASSERT_NE(f, nullptr);
	std::vector<std::string> cells;
	const Rows expected = independentAreas("frost_masonry", cells);
	ASSERT_FALSE(expected.empty()) << "the run should have frost cells";
	Rows rows = rowTexts(f->m_resultTable);
	ASSERT_EQ(rows.size(), expected.size() + 3);
	EXPECT_EQ(Rows(rows.begin() + 3, rows.end()), expected);
	// the frost starts at the outer surface
	EXPECT_EQ(cells.front().substr(0, 2), "0-");
	EXPECT_EQ(f->m_areaSketches.size(), expected.size());
	std::string found;
	for (std::size_t a = 0; a < cells.size(); ++a)
		found += " cells " + cells[a] + ": " + expected[a] + ";";
	RecordProperty("FrostAreas", found);
	std::printf("frost areas:%s\n", found.c_str());
}

} // namespace
