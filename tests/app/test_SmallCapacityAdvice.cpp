// The advice of the project check for a material of small capacity works as written: a copy of a
// project the assistant makes (1D) and of each shipped example with a plaster or inner finishing
// layer, that layer's water scaled to THETA_EFF 4e-5, 5e-4 and 1e-3 m3/m3, is warned with a
// tolerance and, where the project switches the integrator's restart off, the flag to switch on.
// Written as the advice words it - into the project file, and through the editor's solver
// settings - every copy loads in the editor, passes the check without the warning (nor any other
// of its materials) and runs to its end in HygrionSolver (over the examples' test periods).

#include <locale>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrModificationTypes.h"
#include "HyrProjectCheck.h"
#include "HyrProjectHandler.h"
#include "HyrSimulationPerformanceOptions.h"
#include "HyrSimulationSolverOptions.h"
#include "NewProjectEndToEndFixture.h"
#include "ScaledWaterMaterial.h"
#include "SimulationTestSupport.h"
#include "TestPlacedFolder.h"
#include "TestProcess.h"

namespace {

/*! The check's advice for the material of small capacity, as it words it. */
struct Advice {
	/*! The number and the unit of the tolerance ("1e-09", "kg"). */
	std::string	m_tolerance;
	std::string	m_unit;
	/*! It names the solver flag of the integrator's restart. */
	bool		m_restart = false;
	/*! The recommendation itself. */
	std::string	m_text;
};

/*! A shipped example: its folder, project file, the material file of its plaster or inner
	finishing layer, and the days over which its test computes it (examples/CMakeLists.txt).
*/
struct Example {
	const char *	m_folder;
	const char *	m_project;
	const char *	m_inner;
	int				m_days;
};

const Example EXAMPLES[] = {
	{ "TwoLayerWall", "two_layer_wall.h6p", "materials/InsulatingPlaster_102.m6", 30 },
	{ "InteriorInsulation_DeBilt", "masonry_interior_insulation.h6p", "materials/HAMSTAD_BM4_FinishingPlaster_1005.m6", 30 },
	{ "TimberFrame_Chicago", "timber_frame.h6p", "materials/Softwood_500_1102.m6", 30 },
	{ "Corner2D_DeBilt", "masonry_corner_2D.h6p", "materials/HAMSTAD_BM4_FinishingPlaster_1005.m6", 7 },
};

const double CAPACITIES[] = { 4e-5, 5e-4, 1e-3 };

class SmallCapacityAdvice : public test::NewProjectEndToEndFixture {
protected:
	HyrProjectHandler & handler() { return m_window->projectHandler(); }

	/*! Scales the water of the material file to thetaEff. */
	static void scaleMaterial(const QString & file, double thetaEff) {
		const std::string text = test::scaledWater(test::fileBytes(file).toStdString(), thetaEff);
		ASSERT_FALSE(text.empty()) << file.toStdString();
		ASSERT_TRUE(test::writeText(file, QByteArray::fromStdString(text))) << file.toStdString();
	}

	/*! A copy of the example in 'dir', over its test days; the project file's path. */
	static QString copyExample(const Example & e, const QString & dir) {
		EXPECT_TRUE(test::copyFolder(QString(HYGRION_BUILD_EXAMPLES_DIR) + "/" + e.m_folder, dir)) << e.m_folder;
		const QString file = dir + "/" + e.m_project;
		std::string text = test::fileBytes(file).toStdString();
		const std::regex end("<KOR:Parameter name=\"End\" unit=\"[^\"]*\">[^<]*</KOR:Parameter>");
		EXPECT_TRUE(std::regex_search(text, end)) << e.m_project;
		text = std::regex_replace(text, end, "<KOR:Parameter name=\"End\" unit=\"d\">" + std::to_string(e.m_days)
											 + "</KOR:Parameter>");
		EXPECT_TRUE(test::writeText(file, QByteArray::fromStdString(text)));
		return file;
	}

	/*! The assistant's 1D wall (masonry 200 mm, insulating plaster 50 mm, 9 d), saved as
		"<projects>/<name>.h6p", its materials in the database folder (the plaster's file, as it
		was shipped, is the database's "InsulatingPlaster_102.m6").
	*/
	QString assistantWall(const QString & name) {
		const QString plaster = m_databaseDir + "/InsulatingPlaster_102.m6";
		EXPECT_TRUE(QFile::remove(plaster));
		EXPECT_TRUE(QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/materials/InsulatingPlaster_102.m6", plaster));
		QFile::setPermissions(plaster, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
		if (handler().isValid())
			handler().destroyProject();
		return createAndSave({ "hygrothermal wall", false, 0, "Location.c6b", {}, true, 2 }, name);
	}

	/*! Loads the project file in the editor, as opening it does (the project held before is
		closed); false when the editor holds no project afterwards.
	*/
	bool load(const QString & file) {
		HyrProjectHandler & h = handler();
		if (h.isValid())
			h.destroyProject();
		h.loadProject(m_window.get(), file);
		return h.isValid() && h.projectFile() == file;
	}

	/*! The findings of the editor's check of the loaded project: its errors, the advice of the
		small-capacity warning (none: an empty tolerance) and, in 'scaledWarnings', the warnings of
		the material whose file is named 'scaledFile'.
	*/
	Advice check(QStringList & errors, const QString & scaledFile = QString(), QStringList * scaledWarnings = nullptr) {
		const HYGRION::Project & project = handler().project();
		const std::vector<HyrProjectCheckObject> found = HyrProjectCheck::checkProject(project, handler());
		errors = HyrProjectCheck::errorTexts(found);
		QString scaled;
		for (const HYGRION::MaterialReference & r : project.m_materials.m_materialReferences)
			if (!scaledFile.isEmpty() && QString::fromStdString(r.m_filename.str()).endsWith("/" + scaledFile))
				scaled = QString::fromUtf8(r.m_displayName);
		Advice advice;
		for (const HyrProjectCheckObject & o : found)
			for (const HyrProjectCheckMessage & m : o.m_messages) {
				if (scaledWarnings != nullptr && o.m_category == HyrProjectCheckObject::OC_MATERIALS && o.m_name == scaled
					&& m.m_severity >= HyrProjectCheckMessage::SV_WARNING)
				{
					scaledWarnings->push_back(m.m_text);
				}
				if (m.m_id != "Material.SmallMoistureCapacity")
					continue;
				for (const HyrProjectCheckExplanation & e : m.m_explanations)
					if (e.m_kind == HyrProjectCheckExplanation::EK_RECOMMENDATION)
						advice.m_text = e.m_text.toStdString();
			}
		std::smatch m;
		if (std::regex_search(advice.m_text, m, std::regex("AbsTolMoisture \\([^)]*\\) to (\\S+) (\\w+)[.,]"))) {
			advice.m_tolerance = m[1];
			advice.m_unit = m[2];
		}
		advice.m_restart = advice.m_text.find("EnableAutoIntegratorReinitHeuristic") != std::string::npos;
		return advice;
	}

	/*! The advice written into the project file as a user types it there. */
	static void writeIntoFile(const QString & file, const Advice & advice) {
		std::string text = test::fileBytes(file).toStdString();
		const std::string parameter = "<KOR:Parameter name=\"AbsTolMoisture\" unit=\"" + advice.m_unit + "\">"
									  + advice.m_tolerance + "</KOR:Parameter>";
		const std::regex given("<KOR:Parameter name=\"AbsTolMoisture\"[^>]*>[^<]*</KOR:Parameter>");
		if (std::regex_search(text, given))
			text = std::regex_replace(text, given, parameter);
		else if (text.find("<SolverParameter>") != std::string::npos)
			text.replace(text.find("<SolverParameter>"), 17, "<SolverParameter>\n\t\t\t" + parameter);
		else
			text.replace(text.find("</Init>"), 7, "\t<SolverParameter>\n\t\t\t" + parameter + "\n\t\t</SolverParameter>\n\t</Init>");
		if (advice.m_restart) {
			const std::regex off("<KOR:Flag name=\"EnableAutoIntegratorReinitHeuristic\">[^<]*</KOR:Flag>");
			ASSERT_TRUE(std::regex_search(text, off)) << "the advice names a flag the project does not switch off";
			text = std::regex_replace(text, off, "<KOR:Flag name=\"EnableAutoIntegratorReinitHeuristic\">true</KOR:Flag>");
		}
		ASSERT_TRUE(test::writeText(file, QByteArray::fromStdString(text)));
	}

	/*! The advice taken in the editor's solver settings, where it says, for the loaded project,
		which is then saved into its file.
	*/
	void takeInEditor(const QString & file, const Advice & advice) {
		ASSERT_EQ(advice.m_unit, "kg") << "the field takes the keyword's unit";
		HyrSimulationSolverOptions solver(nullptr);
		HyrSimulationPerformanceOptions performance(nullptr);
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		QtVela::ValidatingLineEdit * tolerance = solver.findChild<QtVela::ValidatingLineEdit *>("lineEditAbsTolMoisture");
		ASSERT_NE(tolerance, nullptr);
		test::typeAndFinish(tolerance, QString::fromStdString(advice.m_tolerance));
		EXPECT_TRUE(tolerance->isValid());
		QCheckBox * restart = performance.findChild<QCheckBox *>("checkBoxStabiliyDetection");
		ASSERT_NE(restart, nullptr);
		EXPECT_EQ(restart->isChecked(), !advice.m_restart);
		if (advice.m_restart)
			restart->click();
		EXPECT_TRUE(restart->isChecked());
		ASSERT_EQ(handler().saveProject(m_window.get(), file), 0);
	}

	/*! The copy as the advice made it: it loads, passes the check without the warning (the
		scaled material 'scaledFile' with the warnings 'before' of its file as shipped, none else)
		and runs to its end.
	*/
	void expectLoadsChecksAndRuns(const QString & file, const QString & scaledFile, const QStringList & before,
								  const Advice & advice) {
		ASSERT_TRUE(load(file)) << file.toStdString();
		const HYGRION::SolverSettings & s = handler().project().m_init.m_solverSettings;
		EXPECT_EQ(s.m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value, std::stod(advice.m_tolerance));
		EXPECT_TRUE(s.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC].isEnabled());
		QStringList errors;
		QStringList scaledWarnings;
		const Advice after = check(errors, scaledFile, &scaledWarnings);
		EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
		EXPECT_EQ(after.m_text, "") << "warned again";
		// the scaled material is as sound as it was shipped
		EXPECT_EQ(scaledWarnings, before);
		const QString dir = QFileInfo(file).absolutePath();
		const test::ProcessResult run = test::runProcess(HYGRION_SOLVER_PROGRAM, { "--num-threads=1", "--verbosity-level=0",
														 file.toStdString() }, dir.toStdString());
		EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
	}

	/*! The project file's copy with its material file 'scaled' (a path) scaled to thetaEff: warned
		with advice, which, written in the file and taken in the editor (each on a copy of its
		own), makes a project that loads, checks and runs.
	*/
	void followTheAdvice(const QString & file, const QString & scaled, double thetaEff, bool restartOff) {
		const QString scaledFile = QFileInfo(scaled).fileName();
		// what the check finds in the material as shipped
		ASSERT_TRUE(load(file)) << file.toStdString();
		QStringList errors;
		QStringList before;
		EXPECT_EQ(check(errors, scaledFile, &before).m_text, "");
		scaleMaterial(scaled, thetaEff);

		ASSERT_TRUE(load(file)) << file.toStdString();
		EXPECT_EQ(!handler().project().m_init.m_solverSettings.m_flag[
					  HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC].isEnabled(), restartOff);
		const Advice advice = check(errors);
		EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
		ASSERT_FALSE(advice.m_tolerance.empty()) << "no advice: " << advice.m_text;
		EXPECT_EQ(advice.m_unit, "kg") << advice.m_text;
		EXPECT_EQ(advice.m_restart, restartOff) << advice.m_text;

		const QString edited = QFileInfo(file).absolutePath() + "/edited_" + QFileInfo(file).fileName();
		ASSERT_TRUE(QFile::copy(file, edited));
		QFile::setPermissions(edited, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
		ASSERT_NO_FATAL_FAILURE(writeIntoFile(file, advice));
		{
			SCOPED_TRACE("written into the file");
			expectLoadsChecksAndRuns(file, scaledFile, before, advice);
		}
		ASSERT_TRUE(load(edited));
		ASSERT_NO_FATAL_FAILURE(takeInEditor(edited, advice));
		{
			SCOPED_TRACE("taken in the editor");
			expectLoadsChecksAndRuns(edited, scaledFile, before, advice);
		}
	}
};

} // namespace


// The material file's water scaled as the model tests' fixture is made from the example's plaster.
TEST_F(SmallCapacityAdvice, MaterialsAreScaledAsTheFixture) {
	const std::string plaster = test::fileBytes(QString(HYGRION_EXAMPLES_DIR) + "/materials/InsulatingPlaster_102.m6")
									.toStdString();
	const std::string fixture = test::fileBytes(QString(HYGRION_TEST_DATA_DIR) + "/model/InsulatingPlaster_THETA_EFF_4e-5.m6")
									.toStdString();
	// the numbers of both, compared as numbers: the fixture's comment line differs
	const auto numbers = [](const std::string & text) {
		std::vector<std::string> rows;
		std::istringstream in(text);
		for (std::string line; std::getline(in, line); ) {
			if (line.find("COMMENTS") != std::string::npos)
				continue;
			std::istringstream words(line);
			words.imbue(std::locale::classic());
			std::string row;
			for (std::string w; words >> w; ) {
				std::istringstream number(w);
				number.imbue(std::locale::classic());
				double v = 0;
				if (number >> v && number.eof()) {
					std::ostringstream n;
					n.imbue(std::locale::classic());
					n.precision(9);
					n << v;
					w = n.str();
				}
				row += w + " ";
			}
			rows.push_back(row);
		}
		return rows;
	};
	EXPECT_EQ(numbers(test::scaledWater(plaster, 4e-5)), numbers(fixture));
}


TEST_F(SmallCapacityAdvice, WorksAsWrittenInTheAssistantsWall) {
	for (double thetaEff : CAPACITIES) {
		SCOPED_TRACE(thetaEff);
		const QString file = assistantWall(QString("wall_%1").arg(thetaEff));
		ASSERT_FALSE(file.isEmpty());
		// the assistant switches the restart off in its 1D projects
		followTheAdvice(file, m_databaseDir + "/InsulatingPlaster_102.m6", thetaEff, true);
	}
}


TEST_F(SmallCapacityAdvice, WorksAsWrittenInEveryShippedExampleWithAnInnerLayer) {
	for (const Example & e : EXAMPLES) {
		for (double thetaEff : CAPACITIES) {
			SCOPED_TRACE(std::string(e.m_folder) + " at THETA_EFF " + std::to_string(thetaEff));
			const QString dir = m_dir.path() + QString("/%1_%2").arg(e.m_folder).arg(thetaEff);
			const QString file = copyExample(e, dir);
			// the two-layer wall leaves the restart on; the others switch it off
			followTheAdvice(file, dir + "/" + e.m_inner, thetaEff, std::string(e.m_folder) != "TwoLayerWall");
		}
	}
}
