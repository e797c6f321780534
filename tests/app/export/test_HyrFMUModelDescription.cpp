// The model description of an FMU: the template filled in one pass, compared byte for byte with
// descriptions written by hand from the FMI layout (tests/data/app/fmu), start values, number and
// date texts, attribute text; and the essentials checker, which must pass every description
// written here and fail on copies broken by hand.

#include <string>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "FmiDescriptionChecker.h"
#include "HyrFMIGuid.h"
#include "HyrFMUModelDescription.h"

namespace {

const char * const TEMPLATE_FILE = ":/fmu/modelDescription.xml.template";

QString programTemplate() {
	return QString::fromUtf8(test::fileBytes(TEMPLATE_FILE));
}

FMUVariable variable(bool input, const QString & name, const QString & unit, double start = 23) {
	FMUVariable v;
	v.m_input = input;
	v.m_name = name;
	v.m_unit = unit;
	v.m_quantity = "Temperature";
	v.m_startValue = input ? start : 0;
	return v;
}

/*! The content of the hand-written descriptions: model "my_wall", a fixed date. */
HyrFMUModelDescription::Content content(double stopTime, const std::vector<FMUVariable> & variables) {
	HyrFMUModelDescription::Content c;
	c.m_modelName = "my_wall";
	c.m_version = "6.1.8";
	c.m_dateTime = "2024-05-06T09:00:00";
	c.m_stopTime = stopTime;
	c.m_variables = variables;
	return c;
}

QString fill(const HyrFMUModelDescription::Content & c) {
	return HyrFMUModelDescription::fillTemplate(programTemplate(), c);
}

/*! The checker's problems, joined for a failure message. */
std::string problemsOf(const QString & description) {
	return test::fmiDescriptionProblems(description.toUtf8()).join("\n").toStdString();
}

} // namespace


// Two inputs in "C" and an output in "W/m2": two units defined, starts 23, value references 101 to
// 103, the output listed in Outputs (with no dependencies) and InitialUnknowns; 365 days are
// 3.1536e+07 s.
TEST(HyrFMUModelDescriptionTest, TwoInputsAndAnOutputAsWrittenByHand) {
	const QString written = fill(content(365 * 86400.0, { variable(true, "ClimateCond.Outdoor_temp", "C"),
														  variable(true, "ClimateCond.Indoor_temp", "C"),
														  variable(false, "HeatFluxOutside", "W/m2") }));
	EXPECT_EQ(written.toStdString(),
			  test::fileBytes(test::appFixture("fmu/two_inputs_one_output.xml")).toStdString());
	EXPECT_EQ(problemsOf(written), "");
}


// No variables: only "ResultsRootDir", no UnitDefinitions, no Outputs and no InitialUnknowns
// (ModelStructure stays, empty).
TEST(HyrFMUModelDescriptionTest, NoVariablesAsWrittenByHand) {
	const QString written = fill(content(3600, {}));
	EXPECT_EQ(written.toStdString(), test::fileBytes(test::appFixture("fmu/no_variables.xml")).toStdString());
	EXPECT_EQ(problemsOf(written), "");
}


// The template's GUID is the one the solver library shares.
TEST(HyrFMUModelDescriptionTest, TemplateCarriesTheSharedGuid) {
	const QString text = programTemplate();
	ASSERT_FALSE(text.isEmpty());
	EXPECT_TRUE(text.contains(QString("\tguid=\"%1\"\n").arg(HYR_FMI_GUID)));
	EXPECT_EQ(QString(HYR_FMI_GUID).size(), 38);
}


// Input, output, input: the structure lists index 2 only, the references run on.
TEST(HyrFMUModelDescriptionTest, OutputBetweenInputsKeepsItsIndex) {
	const QString written = fill(content(3600, { variable(true, "a", "K"), variable(false, "b", "K"),
												 variable(true, "c", "K") }));
	EXPECT_EQ(written.count("<Unknown index=\"2\" dependencies=\"\"/>"), 1);
	EXPECT_EQ(written.count("<Unknown index=\"2\"/>"), 1);
	EXPECT_EQ(written.count("<Unknown "), 2);
	for (const char * ref : { "valueReference=\"101\"", "valueReference=\"102\"", "valueReference=\"103\"" })
		EXPECT_TRUE(written.contains(ref)) << ref;
	EXPECT_EQ(written.count("<Unit name="), 1);
	EXPECT_EQ(problemsOf(written), "");
}


// An input's start value as the variable holds it, with the digits that read back as the same
// number (12.3, not 12.300000000000001; 0.1 + 0.2 keeps its last digit).
TEST(HyrFMUModelDescriptionTest, StartValueAsTheVariableHoldsIt) {
	const struct {
		const char *	m_unit;
		double			m_start;
		const char *	m_real;
	} cases[] = {
		{ "K", 293.15, "<Real start=\"293.15\" unit=\"K\"/>" },
		{ "C", 23, "<Real start=\"23\" unit=\"C\"/>" },
		{ "C", 12.3, "<Real start=\"12.3\" unit=\"C\"/>" },
		{ "Pa", 101325, "<Real start=\"101325\" unit=\"Pa\"/>" },
		{ "Pa", 95000, "<Real start=\"95000\" unit=\"Pa\"/>" },
		{ "Pa", 1013.2501, "<Real start=\"1013.2501\" unit=\"Pa\"/>" },
		{ "%", 0.1 + 0.2, "<Real start=\"0.30000000000000004\" unit=\"%\"/>" },
		{ "m/s", -1e-7, "<Real start=\"-1e-07\" unit=\"m/s\"/>" },
		// without unit: neither a unit attribute nor a Unit definition
		{ "", 0, "<Real start=\"0\"/>" },
	};
	for (const auto & c : cases) {
		const QString written = fill(content(3600, { variable(true, "in", c.m_unit, c.m_start) }));
		EXPECT_TRUE(written.contains(QString("\t\t\t") + c.m_real + "\n")) << c.m_real;
		EXPECT_EQ(problemsOf(written), "") << c.m_unit;
		if (QString(c.m_unit).isEmpty()) {
			EXPECT_FALSE(written.contains("UnitDefinitions"));
		}
	}
	const QString output = fill(content(3600, { variable(false, "out", "") }));
	EXPECT_TRUE(output.contains("\t\t\t<Real/>\n"));
	EXPECT_EQ(problemsOf(output), "");
}


// The stop time (the period's duration) with the digits that read back as the same double, in
// printf's %g form with 6 digits where they do: 365 days 3.1536e+07 s, but a year and a second
// 31536001 s and 2 days and half a second 172800.5 s, not the 6 digits 3.1536e+07 and 172800
// that would end the run elsewhere.
TEST(HyrFMUModelDescriptionTest, StopTimeText) {
	const struct {
		double			m_seconds;
		const char *	m_text;
	} cases[] = {
		{ 365 * 86400.0, "3.1536e+07" },
		{ 3 * 365 * 86400.0, "9.4608e+07" },
		{ 86400, "86400" },
		{ 0, "0" },
		{ 0.5, "0.5" },
		{ 1234567, "1234567" },
		{ 365 * 86400.0 + 1, "31536001" },
		{ 2 * 86400.0 + 0.5, "172800.5" },
		{ 10 * 365 * 86400.0 + 0.25, "315360000.25" },
		{ 1.0 / 3, "0.3333333333333333" },
	};
	for (const auto & c : cases) {
		EXPECT_EQ(HyrFMUModelDescription::numberText(c.m_seconds).toStdString(), c.m_text);
		EXPECT_EQ(std::stod(c.m_text), c.m_seconds) << c.m_text;
		const QString written = fill(content(c.m_seconds, {}));
		EXPECT_TRUE(written.contains(QString("startTime=\"0.0\" stopTime=\"%1\" ").arg(c.m_text))) << c.m_text;
	}
}


// Inserted values are attribute text, and never searched for placeholders again.
TEST(HyrFMUModelDescriptionTest, InsertedTextIsEscapedAndNotFilledAgain) {
	const QString written = fill(content(3600, { variable(true, "ClimateCond.${UNIT_DEFINITIONS}", "C"),
												 variable(false, "a&b", "<\"u\">"),
												 variable(false, "${MODELNAME}", "") }));
	EXPECT_TRUE(written.contains("\t\t\tname=\"ClimateCond.${UNIT_DEFINITIONS}\"\n"));
	EXPECT_TRUE(written.contains("\t\t\tname=\"a&amp;b\"\n"));
	EXPECT_TRUE(written.contains("\t\t\tname=\"${MODELNAME}\"\n"));
	EXPECT_TRUE(written.contains("\t\t<Unit name=\"&lt;&quot;u&quot;&gt;\"/>\n"));
	EXPECT_TRUE(written.contains("<Real unit=\"&lt;&quot;u&quot;&gt;\"/>"));
	EXPECT_EQ(problemsOf(written), "");
	// a placeholder that is none of ours stays in the text
	HyrFMUModelDescription::Content c = content(3600, {});
	EXPECT_EQ(HyrFMUModelDescription::fillTemplate("${OTHER} ${MODELNAME} ${", c), "${OTHER} my_wall ${");
	EXPECT_EQ(HyrFMUModelDescription::attributeText("a\tb\nc\rd&"), "a&#9;b&#10;c&#13;d&amp;");
}


// The generation date: ISO 8601 without fraction and zone, an xs:dateTime.
TEST(HyrFMUModelDescriptionTest, DateTimeText) {
	const QDateTime when(QDate(2024, 2, 29), QTime(7, 5, 9, 999));
	EXPECT_EQ(HyrFMUModelDescription::dateTimeText(when), "2024-02-29T07:05:09");
	HyrFMUModelDescription::Content c = content(3600, {});
	c.m_dateTime = HyrFMUModelDescription::dateTimeText(QDateTime::currentDateTime());
	const QString written = fill(c);
	EXPECT_TRUE(QRegularExpression("\n\tgenerationDateAndTime=\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\"\n")
					.match(written).hasMatch());
	EXPECT_EQ(problemsOf(written), "");
}


// The checker fails on copies of a valid description broken by hand, each for its own reason.
TEST(HyrFMUModelDescriptionTest, CheckerFailsOnBrokenCopies) {
	const QString valid = fill(content(365 * 86400.0, { variable(true, "ClimateCond.Outdoor_temp", "C"),
														variable(false, "HeatFlux", "W/m2"),
														variable(false, "Moisture", "kg") }));
	ASSERT_EQ(problemsOf(valid), "");
	const struct {
		const char *	m_what;
		const char *	m_from;
		const char *	m_to;
		const char *	m_problem;
	} cases[] = {
		{ "duplicate value reference", "valueReference=\"102\"", "valueReference=\"101\"", "valueReference 101 used twice" },
		{ "undefined unit", "<Unit name=\"kg\"/>", "", "unit 'kg' not defined" },
		{ "empty Outputs", "<Outputs>\n \t\t\t<Unknown index=\"2\" dependencies=\"\"/>\n "
		  "\t\t\t<Unknown index=\"3\" dependencies=\"\"/>\n", "<Outputs>\n", "Outputs without Unknown" },
		{ "dependency on an output", "<Unknown index=\"2\" dependencies=\"\"/>",
		  "<Unknown index=\"2\" dependencies=\"3\"/>", "Outputs Unknown 2: depends on 3, which is no input" },
		{ "dependency that is no index", "<Unknown index=\"2\" dependencies=\"\"/>",
		  "<Unknown index=\"2\" dependencies=\"1 x\"/>", "Outputs Unknown 2: dependency 'x' is no index" },
		{ "kinds without dependencies", "<Unknown index=\"2\" dependencies=\"\"/>",
		  "<Unknown index=\"2\" dependenciesKind=\"fixed\"/>", "dependenciesKind without dependencies" },
		{ "kinds not matching", "<Unknown index=\"2\" dependencies=\"\"/>",
		  "<Unknown index=\"2\" dependencies=\"1\" dependenciesKind=\"fixed fixed\"/>",
		  "dependenciesKind does not match dependencies" },
		{ "output missing from InitialUnknowns", "<InitialUnknowns>\n \t\t\t<Unknown index=\"2\"/>\n",
		  "<InitialUnknowns>\n", "InitialUnknowns does not list exactly the outputs" },
		{ "duplicate name", "name=\"Moisture\"", "name=\"HeatFlux\"", "name used twice" },
		{ "line feed in a name", "name=\"Moisture\"", "name=\"Mois&#10;ture\"", "name holds a tab or line break" },
		{ "tab in a name", "name=\"Moisture\"", "name=\"Mois\tture\"", "a name holds a tab or line break" },
		{ "output with start", "<Real unit=\"kg\"/>", "<Real start=\"0\" unit=\"kg\"/>", "output not a Real without start" },
		{ "input without start", "<Real start=\"23\" unit=\"C\"/>", "<Real unit=\"C\"/>", "input without Real start" },
		{ "input not continuous", "variability=\"continuous\"\n\t\t\tcausality=\"input\">",
		  "variability=\"discrete\"\n\t\t\tcausality=\"input\">", "input not continuous" },
		{ "output not calculated", "initial=\"calculated\">\n\t\t\t<Real unit=\"kg\"/>",
		  "initial=\"exact\">\n\t\t\t<Real unit=\"kg\"/>", "output not calculated" },
		{ "identifier differs", "modelIdentifier=\"my_wall\"", "modelIdentifier=\"other\"", "differs from modelName" },
		{ "short GUID", "c73}\"", "c7}\"", "is no brace GUID" },
		{ "fmiVersion", "fmiVersion=\"2.0\"", "fmiVersion=\"1.0\"", "fmiVersion is '1.0'" },
		{ "stop time", "stopTime=\"3.1536e+07\"", "stopTime=\"1 year\"", "stopTime '1 year' is no number" },
		{ "date", "generationDateAndTime=\"2024-05-06T09:00:00\"", "generationDateAndTime=\"2024-05-06 09:00\"",
		  "is no xs:dateTime" },
		{ "impossible date", "generationDateAndTime=\"2024-05-06T09:00:00\"", "generationDateAndTime=\"2023-02-29T09:00:00\"",
		  "is no xs:dateTime" },
		{ "element order", "<LogCategories>", "<DefaultExperiment/><LogCategories>", "out of order" },
		{ "not well-formed", "</ModelVariables>", "</ModelVariable>", "not well-formed" },
	};
	for (const auto & c : cases) {
		QString broken = valid;
		// the date and the unit come first in the text, the variables later: the first match is meant
		const qsizetype at = broken.indexOf(c.m_from);
		ASSERT_GE(at, 0) << c.m_what;
		broken.replace(at, QString(c.m_from).size(), c.m_to);
		const std::string problems = problemsOf(broken);
		EXPECT_NE(problems.find(c.m_problem), std::string::npos) << c.m_what << ":\n" << problems;
	}
}
