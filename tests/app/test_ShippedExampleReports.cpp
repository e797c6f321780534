// The shipped examples (build/resources/examples) in the reports: the input report of every 1D
// example gives its U-value, and the assessment report after a whole run of an example with
// assessments says that the calculation finished and gives its verdicts.

#include <string>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ReportPdfSupport.h"

namespace {

const QString EXAMPLES = HYGRION_BUILD_EXAMPLES_DIR;

/*! Copies the example folder (the files its links lead to) into 'target'. */
bool copyExample(const QString & folder, const QString & target) {
	const QString source = EXAMPLES + "/" + folder;
	QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
	int copied = 0;
	while (it.hasNext()) {
		const QString file = it.next();
		const QString copy = target + "/" + QDir(source).relativeFilePath(file);
		if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(file, copy))
			return false;
		++copied;
	}
	return copied > 0;
}

/*! The text of the report of the project as PDF, the "fi" ligature of the text extraction
	resolved; empty when the report cannot be made.
*/
QString reportText(const QString & project, const char * kind, const QStringList & options = QStringList()) {
	const QString pdf = project + "." + kind + ".pdf";
	QString errors;
	if (test::runReportPdf(QStringList{ project, kind, pdf } + options, &errors) != 0) {
		ADD_FAILURE() << "report " << kind << " of " << project.toStdString() << " failed: " << errors.toStdString();
		return QString();
	}
	return test::pdfText(pdf).simplified().replace(QChar(0xFB01), "fi");
}

} // namespace


TEST(ShippedExampleReports, InputReportsGiveTheUValue) {
	// U = 1 / (Rse + sum d/lambda + Rsi), by hand from the layers of each example:
	const struct {
		const char *	m_folder;
		const char *	m_project;
		const char *	m_resistance;
		const char *	m_uValue;
	} CASES[] = {
		// 0.2/0.8 + 0.05/0.07 = 0.964; Rse 1/25, Rsi 1/8: U = 1/1.129 = 0.886
		{ "TwoLayerWall", "two_layer_wall.h6p", "0.964", "0.886" },
		// 0.365/0.5 + 0.01/0.6 + 0.06/0.06 + 0.01/0.2 = 1.797; Rse 1/12, Rsi 1/8: U = 1/2.005 = 0.499
		{ "InteriorInsulation_DeBilt", "masonry_interior_insulation.h6p", "1.797", "0.499" },
		// 0.2/0.04016 + 0.02/0.13 = 5.134; Rse 1/12, Rsi 1/8: U = 1/5.342 = 0.187
		{ "TimberFrame_Chicago", "timber_frame.h6p", "5.134", "0.187" },
		// 0.2/0.06 = 3.333; 1/10 on both sides: U = 1/3.533 = 0.283
		{ "Validation_HAMSTAD_BM3", "HAMSTAD_BM3.h6p", "3.333", "0.283" },
		// 0.365/0.682 + 0.015/0.6 + 0.04/0.06 = 1.227; Rse 1/25, Rsi 1/8: U = 1/1.392 = 0.718
		{ "Validation_HAMSTAD_BM5", "HAMSTAD_BM5.h6p", "1.227", "0.718" },
	};
	for (const auto & c : CASES) {
		SCOPED_TRACE(c.m_folder);
		QTemporaryDir dir;
		ASSERT_TRUE(copyExample(c.m_folder, dir.path()));
		const QString text = reportText(dir.path() + "/" + c.m_project, "input1d");
		EXPECT_TRUE(text.contains(QString("Thermal resistance %1 m2K/W").arg(c.m_resistance))) << text.toStdString();
		EXPECT_TRUE(text.contains(QString("U-value %1 W/m2K").arg(c.m_uValue))) << text.toStdString();
	}
}


TEST(ShippedExampleReports, AssessmentReportsAfterTheWholeRun) {
	const struct {
		const char *				m_folder;
		const char *				m_project;
		std::vector<const char *>	m_verdicts;
	} CASES[] = {
		// three years of driving rain on the west face: the wall settles in its second year
		{ "InteriorInsulation_DeBilt", "masonry_interior_insulation.h6p",
		  { "Steady state reached after 2 years.", "No risk for moisture accumulation.",
			"No area with frost risk found. Construction fulfills the frost criterion.",
			"No value is higher than 80%. Mould growth is very unlikely." } },
		{ "TimberFrame_Chicago", "timber_frame.h6p",
		  { "No risk for moisture accumulation.", "No value is higher than 80%. Mould growth is very unlikely." } },
	};
	for (const auto & c : CASES) {
		SCOPED_TRACE(c.m_folder);
		QTemporaryDir dir;
		ASSERT_TRUE(copyExample(c.m_folder, dir.path()));
		const QString project = dir.path() + "/" + c.m_project;
		QProcess solver;
		solver.setWorkingDirectory(dir.path());
		solver.start(HYGRION_SOLVER_PROGRAM, { "--verbosity-level=0", "--num-threads=1", project });
		ASSERT_TRUE(solver.waitForFinished(280000));
		ASSERT_EQ(solver.exitCode(), 0) << solver.readAllStandardError().toStdString();
		const QString text = reportText(project, "output1d", { "SingleMoistAccumulationOutput=true" });
		EXPECT_TRUE(text.contains("Calculation time Calculation finished")) << text.toStdString();
		for (const char * verdict : c.m_verdicts)
			EXPECT_TRUE(text.contains(verdict)) << verdict << "\n" << text.toStdString();
	}
}
