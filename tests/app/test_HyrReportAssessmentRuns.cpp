// The moisture-accumulation and mould frames of the 1D assessment report over results that
// HygrionSolver computed, compared with a second evaluation of the same output files by an
// independent script (evaluate_assessments.py). Each test runs the solver once.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <KOR_UnitVector.h>

#include <RESFILE_ResFile.h>

#include "AssessmentTestSupport.h"
#include "HyrMoistureAccumulationCheck.h"
#include "HyrMouldIsopleths.h"
#include "HyrMouldVTT.h"
#include "HyrReportFrameAssessmentMoistureAccumulation.h"
#include "HyrReportFrameAssessmentMouldRisk.h"
#include "HyrReportOutput1D.h"
#include "ReportPdfSupport.h"
#include "ReportTestSupport.h"

namespace {

const double DAY = 86400;

/*! The stability limits evaluated, with their keys in the script's output. */
const struct {
	double		percentage;
	const char *key;
} LIMITS[] = { { 1, "1.0" }, { 0.1, "0.1" }, { 0, "0.0" }, { -1, "-1.0" } };

/*! The script's verdict texts of the mould frame. */
const char * const NO_RISK = "<font color=\"green\">No risk for mould growth.</font";
const char * const LEVELS[] = { NO_RISK, "<font color=\"yellow\">Medium risk for mould growth.</font",
								"<font color=\"red\">High risk for mould growth.</font" };

/*! The independent evaluation of one run, as JSON. */
QJsonObject evaluate(const QString & outputFolder, double durationSeconds, const QStringList & options) {
	QProcess process;
	process.start(PYTHON_PROGRAM, QStringList{ EVALUATION_SCRIPT, outputFolder, QString::number(durationSeconds, 'f', 0),
											   "--percentages", "1,0.1,0,-1" } + options);
	if (!process.waitForFinished(240000) || process.exitCode() != 0) {
		ADD_FAILURE() << "evaluation failed: " << process.readAllStandardError().toStdString();
		return QJsonObject();
	}
	return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

std::vector<double> numbers(const QJsonValue & array) {
	std::vector<double> values;
	for (const QJsonValue & v : array.toArray())
		values.push_back(v.toDouble());
	return values;
}

class HyrReportAssessmentRunsTest : public test::ReportFrameTest {
protected:
	void SetUp() override {
		test::ReportFrameTest::SetUp();
		settings().m_frameIds = { 9, 11 };
		settings().m_singleMoistAccumulationOutput = false;
		settings().m_mouldCheckConstruction = false;
	}

	/*! Copies the project of the test data into the test folder beside copies of the
		example's materials and climate, lets HygrionSolver compute it on one thread, and
		loads it into the project handler. False when the run fails.
	*/
	bool runSolver(const std::string & fixture) {
		m_projectFile = dir() + "/" + QString::fromStdString(fixture);
		if (!test::copyExampleDatabases(HYGRION_EXAMPLES_DIR, dir().toStdString())
			|| !QFile::copy(QString(HYGRION_TEST_DATA_DIR) + "/app/" + QString::fromStdString(fixture), m_projectFile))
			return false;
		QProcess solver;
		solver.setWorkingDirectory(dir());
		solver.start(HYGRION_SOLVER_PROGRAM, { "--verbosity-level=0", "--num-threads=1",
											   "--disable-periodic-restart-file-writing", m_projectFile });
		if (!solver.waitForFinished(240000) || solver.exitStatus() != QProcess::NormalExit || solver.exitCode() != 0) {
			ADD_FAILURE() << "HygrionSolver failed: " << solver.readAllStandardError().toStdString();
			return false;
		}
		m_handler.createProject();
		return m_handler.read(m_projectFile);
	}

	QString outputFolder() const { return QString(m_projectFile).replace(".h6p", ""); }

	/*! The two verdict lines of the moisture frame as the script states them. */
	static std::vector<std::string> scriptLines(const QJsonObject & verdict) {
		return { verdict["line1"].toString().toStdString() + " | ", verdict["line2"].toString().toStdString() + " | " };
	}

	/*! The frame's rows 2 and 3 for every limit in total or layer mode equal the script's
		lines; 'deselected' layers are left out in layer mode.
	*/
	void expectMoistureVerdicts(const QJsonObject & moisture, bool fromTotal, int deselected = -1) {
		const QJsonObject mode = moisture[fromTotal ? "total" : "layers"].toObject();
		ASSERT_TRUE(mode.contains("byPercentage")) << (fromTotal ? "total" : "layers");
		settings().m_moistAccumulationFromTotal = fromTotal;
		for (const auto & limit : LIMITS) {
			settings().m_moistureAccumulationCheckPercentage = limit.percentage;
			HyrReportOutput1D report(&settings(), 10);
			render(report);
			if (deselected >= 0) {
				for (HyrReportOutputHelper::MoistMassSeries & s : report.m_outputHelper.m_moistMassSeries)
					if (s.m_layerIndex == deselected)
						s.m_selected = false;
				layOut(report);
			}
			HyrReportFrameAssessmentMoistureAccumulation * f = frame<HyrReportFrameAssessmentMoistureAccumulation>(report, 9);
			ASSERT_NE(f, nullptr);
			const std::vector<std::string> rows = rowTexts(f->m_resultTable);
			ASSERT_EQ(rows.size(), 4u);
			EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.end()), scriptLines(mode["byPercentage"][limit.key].toObject()))
				<< (fromTotal ? "total" : "layers") << ", limit " << limit.percentage << ", layer left out " << deselected;
		}
	}

	/*! The yearly values and steady years of the frames' evaluation equal the script's. */
	void expectYearlyValues(const QJsonObject & moisture, const HyrReportOutputHelper & outputs) {
		typedef HyrReportOutputHelper::MoistMassSeries Series;
		std::vector<double> total;
		std::vector<double> layers;
		for (const Series & s : outputs.m_moistMassSeries) {
			if (s.m_yearly)
				total = s.m_values.m_data;
			if (s.m_kind == Series::MK_LAYER) {
				const std::vector<double> yearly = HyrMoistureAccumulationCheck::yearEndValues(s.m_time, s.m_values);
				layers.resize(yearly.size(), 0);
				for (std::size_t j = 0; j < yearly.size(); ++j)
					layers[j] += yearly[j];
			}
		}
		const struct {
			const char *				mode;
			const std::vector<double> &	yearly;
		} modes[] = { { "total", total }, { "layers", layers } };
		for (const auto & m : modes) {
			const QJsonObject evaluation = moisture[m.mode].toObject();
			const std::vector<double> expected = numbers(evaluation["yearly"]);
			ASSERT_EQ(m.yearly.size(), expected.size()) << m.mode;
			for (std::size_t j = 0; j < expected.size(); ++j)
				EXPECT_NEAR(m.yearly[j], expected[j], 1e-12 * std::fabs(expected[j])) << m.mode << " year " << j;
			for (const auto & limit : LIMITS) {
				const QJsonObject verdict = evaluation["byPercentage"][limit.key].toObject();
				const HyrMoistureAccumulationCheck::Result r = HyrMoistureAccumulationCheck::evaluate(m.yearly, limit.percentage);
				EXPECT_EQ(r.m_steadyYear, verdict["steadyYear"].toInt()) << m.mode << " " << limit.percentage;
				EXPECT_EQ(r.m_drying, verdict["drying"].toBool()) << m.mode << " " << limit.percentage;
			}
		}
	}

	/*! The verdicts of the mould frame (80 % test, isopleths, VTT for every class
		combination) equal the script's, and so do the germination sums and the largest mould
		index that the models compute on the surface climate of the last year.
	*/
	void expectMouldVerdicts(const QJsonObject & mould) {
		ASSERT_TRUE(mould["valid"].toBool());
		settings().m_mouldCheckIsopleths = true;
		settings().m_mouldCheckVTT = true;
		settings().m_mouldCheckVTTMaterial = 1;
		settings().m_mouldCheckVTTSurface = 1;
		settings().m_mouldCheckVTTDecline = 4;
		HyrReportOutput1D report(&settings(), 10);
		render(report);
		HyrReportFrameAssessmentMouldRisk * f = frame<HyrReportFrameAssessmentMouldRisk>(report, 11);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(f->m_limit80ResultFrame.text().startsWith("At least one value is higher than 80% RH."),
				  mould["above80"].toBool());
		EXPECT_EQ(f->m_limit80ResultFrame.text().startsWith("No value is higher than 80%."), !mould["above80"].toBool());
		EXPECT_TRUE(f->m_isoplethResultFrame.text().endsWith(
			mould["growthPossible"].toBool() ? "<font color=\"red\">Mould growth is possible.</font" : NO_RISK));
		const std::string points = std::to_string(mould["points"].toInt());
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 3))[0], "Relative humidity, " + points + ", #87ceeb, 2");

		// every class combination, with the isopleths left out
		settings().m_mouldCheckIsopleths = false;
		const QJsonObject vtt = mould["vtt"].toObject();
		for (int material = 1; material <= 4; ++material)
			for (int surface = 1; surface <= 4; ++surface)
				for (int decline = 1; decline <= 4; ++decline) {
					settings().m_mouldCheckVTTMaterial = material;
					settings().m_mouldCheckVTTSurface = surface;
					settings().m_mouldCheckVTTDecline = decline;
					layOut(report);
					const QString key = QString("%1%2%3").arg(material).arg(surface).arg(decline);
					const int level = vtt[key].toObject()["level"].toInt();
					EXPECT_TRUE(f->m_vttResultFrame.text().endsWith(LEVELS[level])) << key.toStdString();
				}

		// the models on the last year of the surface climate
		RESFILE::ResFile temperatures;
		RESFILE::ResFile humidities;
		temperatures.read(report.m_outputHelper.m_resultsDir / "Internal_MouldCheckTemperature.h6o", false, nullptr);
		humidities.read(report.m_outputHelper.m_resultsDir / "Internal_MouldCheckRH.h6o", false, nullptr);
		KOR::UnitVector time;
		KOR::UnitVector T;
		KOR::UnitVector RH;
		const double start = mould["windowStart"].toDouble();
		for (std::size_t i = 0; i < temperatures.m_timepoints.size(); ++i) {
			if (temperatures.m_timepoints[i] < start)
				continue;
			time.m_data.push_back(temperatures.m_timepoints[i] / 3600);
			T.m_data.push_back(temperatures.dataVector()[i]);
			RH.m_data.push_back(humidities.dataVector()[i]);
		}
		ASSERT_EQ(time.m_data.size(), static_cast<std::size_t>(mould["points"].toInt()));
		const std::array<double, 6> sums = HyrMouldIsopleths().germinationSums(time, T, RH);
		const std::vector<double> expected = numbers(mould["germinationSums"]);
		ASSERT_EQ(expected.size(), 6u);
		for (unsigned int j = 0; j < 6; ++j)
			EXPECT_NEAR(sums[j], expected[j], 1e-9 * (1 + expected[j])) << "line " << j;
		for (const QString & key : vtt.keys()) {
			const std::vector<double> M = vtt_mould_index(time, T, RH, key[0].digitValue(), key[1].digitValue(),
														  key[2].digitValue()).m_data;
			const double max = M.empty() ? 0 : *std::max_element(M.begin(), M.end());
			EXPECT_NEAR(max, vtt[key].toObject()["max"].toDouble(), 1e-9) << key.toStdString();
		}
	}

	/*! The assessment report as PDF, with both dynamic models and the sketch. */
	QString printReport() {
		const QString pdf = dir() + "/assessment.pdf";
		QString errors;
		EXPECT_EQ(test::runReportPdf({ m_projectFile, "output1d", pdf, "MouldCheckIsopleths=true", "MouldCheckVTT=true",
									   "MouldCheckConstruction=true", "SingleMoistAccumulationOutput=true" },
									 &errors), 0)
			<< errors.toStdString();
		return test::pdfText(pdf).simplified();
	}

	QString	m_projectFile;
};


TEST_F(HyrReportAssessmentRunsTest, TenYearsOfTheExampleWall) {
	ASSERT_TRUE(runSolver("assessment_wall_10a.h6p"));
	const QJsonObject all = evaluate(outputFolder(), 3650 * DAY, {});
	const QJsonObject masonryOnly = evaluate(outputFolder(), 3650 * DAY, { "--layers", "0" });
	ASSERT_TRUE(all["finished"].toBool());
	const QJsonObject moisture = all["moisture"].toObject();

	expectMoistureVerdicts(moisture, true);
	expectMoistureVerdicts(moisture, false);
	expectMoistureVerdicts(masonryOnly["moisture"].toObject(), false, 1);
	HyrReportOutput1D report(&settings(), 10);
	render(report);
	EXPECT_EQ(report.m_outputHelper.m_moistMassSeries.size(), 4u);
	expectYearlyValues(moisture, report.m_outputHelper);
	HyrReportFrameAssessmentMoistureAccumulation * f = frame<HyrReportFrameAssessmentMoistureAccumulation>(report, 9);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_resultTable)[0], "Available time | 10 a 0 d 0 h");
	EXPECT_EQ(rowTexts(f->m_resultTable)[1], "Calculation time | Calculation finished");
	// ten years of hourly values in the chart
	EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 3)), (std::vector<std::string>{ "Moisture content, 87601, #0000ff, 2" }));

	// what the run shows: the wall settles in the second year (rates 0.64, then 0.0017), its
	// inner surface stays dry
	EXPECT_EQ(moisture["total"]["byPercentage"]["1.0"]["steadyYear"].toInt(), 2);
	const QJsonObject mould = all["mould"].toObject();
	EXPECT_FALSE(mould["above80"].toBool());
	EXPECT_FALSE(mould["growthPossible"].toBool());
	expectMouldVerdicts(mould);

	const QString text = printReport();
	// the text extraction may squeeze the blanks of the table's short cells
	EXPECT_TRUE(QString(text).remove(' ').contains("10a0d0h"));
	for (const char * expected : { "Moisture accumulation check", "Steady state reached after 2 years.",
								   "No risk for moisture accumulation.", "Moisture content over time for all layers.",
								   "Check for mould risk at inner surface",
								   "Construction sketch with marked area (boundary) for mould check.",
								   "No value is higher than 80%. Mould growth is very unlikely.",
								   "Check using Isopleth method according WTA 6.3", "Check using VTT model according WTA 6.3",
								   "The VTT mould risk assessment show the following result:" })
		EXPECT_TRUE(text.contains(expected)) << expected;
}


TEST_F(HyrReportAssessmentRunsTest, ThreeYearsOfMasonry) {
	ASSERT_TRUE(runSolver("assessment_masonry_3a.h6p"));
	const QJsonObject all = evaluate(outputFolder(), 1095 * DAY, {});
	ASSERT_TRUE(all["finished"].toBool());
	const QJsonObject moisture = all["moisture"].toObject();

	expectMoistureVerdicts(moisture, true);
	expectMoistureVerdicts(moisture, false);
	HyrReportOutput1D report(&settings(), 10);
	render(report);
	expectYearlyValues(moisture, report.m_outputHelper);
	// without a steady year three years are too short
	EXPECT_EQ(moisture["total"]["byPercentage"]["-1.0"]["line2"].toString(), "Extend simulation time up to 10 years.");

	// the masonry without insulation: its inner surface is humid enough for the isopleths
	const QJsonObject mould = all["mould"].toObject();
	EXPECT_TRUE(mould["above80"].toBool());
	EXPECT_TRUE(mould["growthPossible"].toBool());
	expectMouldVerdicts(mould);

	const QString text = printReport();
	EXPECT_TRUE(QString(text).remove(' ').contains("3a0d0h"));
	for (const char * expected : { "At least one value is higher than 80% RH. Mould growth is possible.",
								   "Mould growth is possible.", "No risk for mould growth." })
		EXPECT_TRUE(text.contains(expected)) << expected;
}

} // namespace
