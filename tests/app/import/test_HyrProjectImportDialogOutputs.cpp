/*
 * Feeds hand-made OUTPUTS lines to the import's output converter and compares the resulting grids,
 * output definitions, time unit and log. The section has parts of its own, [GRIDS], [FORMATS] and
 * [FILES]; a file block points to a grid and a format by name, and the format supplies the
 * quantity, the space and time types and the time unit. Small helpers build the blocks and
 * operator+ joins them, so the order of the operands is the order of the lines. Two kinds of bad
 * input are kept apart: an unusable grid or file is skipped with an error line in the log, while
 * an unknown unit or a missing header ends the conversion with an exception.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Color.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>
#include <KOR_Unit.h>

#include <HM_Quantities.h>
#include <HYGRION_Interval.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>

#include "ImportTestSupport.h"

namespace {

using test::errorLine;
using test::warningLine;
using OF = HYGRION::OutputFile;
using IV = HYGRION::Interval;

/*! Runs the output converter on its own, on the given OUTPUTS lines. */
class HyrProjectImportDialogOutputsTest : public test::ImportTest {
protected:
	// Puts the lines straight into the section table and calls the one converter, so no project
	// file is written or parsed. The log therefore holds this converter's messages alone, which
	// lets tests compare it as a whole.
	void importOutputs(const std::vector<std::string> & lines) {
		m_dlg.sections()[HyrProjectImportDialog::S_OUTPUTS] = lines;
		m_dlg.importOutputs();
	}
	const HYGRION::Outputs & outputs() { return m_dlg.project().m_outputs; }
};

// The left operand is taken by value and extended, so the operands of a chain stay unchanged. A
// bare braced list cannot be an operand of +, which is why the tests spell out
// std::vector<std::string>{ ... } around literal lines.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> & b) {
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

/*! A format block with the given keyword lines. */
std::vector<std::string> format(const std::string & name, const std::vector<std::string> & lines) {
	// The NAME line is indented while the callers' lines mostly are not; the converter has to
	// accept both.
	return std::vector<std::string>{ "OUTPUT_FORMAT", "  NAME = " + name } + lines;
}

/*! A file block. */
std::vector<std::string> file(const std::string & name, const std::string & grid, const std::string & format) {
	// An empty grid name leaves the keyword in place without a value, which is how the missing
	// grid of file 'h' is made further down.
	return { "OUTPUT_FILE", "  NAME = " + name, "  OUTPUT_GRID = " + grid, "  OUTPUT_FORMAT = " + format };
}

/*! A field format of single values without time averaging. */
std::vector<std::string> fieldFormat(const std::string & name, const std::string & code, const std::string & timeUnit = "h") {
	// A TIME_UNIT line is written on every call, "h" unless another unit is given. A test that
	// needs a format without a time unit has to call format() itself.
	return format(name, { "TYPE = FIELD", "FIELD_TYPE = " + code, "SPACE_TYPE = SINGLE", "TIME_TYPE = NONE",
						  "TIME_UNIT = " + timeUnit });
}


TEST_F(HyrProjectImportDialogOutputsTest, GridsAndFiles) {
	// The input mixes in what the converter must put up with: a [GENERAL] part it has no use for,
	// repeated blanks and a trailing tab in an interval, a grid without intervals, and a file
	// whose grid is not defined.
	importOutputs(std::vector<std::string>{
		"[GENERAL]", "WHATEVER = 1",
		"[GRIDS]",
		"OUTPUT_GRID", "  NAME = hourly", "  INTERVAL = 10 d 1 h", "  INTERVAL =  355   d  1  d \t",
		"OUTPUT_GRID", "  NAME = empty",
		"[FORMATS]" }
		+ fieldFormat("temperature", "TEMPER", "d")
		+ format("flux", { "TYPE = FLUX", "FLUX_TYPE = HEATFLUX", "SPACE_TYPE = MEAN", "TIME_TYPE = INTEGRAL",
						   "TIME_UNIT = min", "BINARY = yes" })
		+ std::vector<std::string>{ "[FILES]" }
		+ file("T_left.out", "hourly", "temperature")
		+ file("flux.left.out", "empty", "flux")
		+ file("noext", "elsewhere", "temperature"));

	const HYGRION::Outputs & o = outputs();
	ASSERT_EQ(o.m_grids.size(), 2u);
	EXPECT_EQ(o.m_grids[0].m_name, "hourly");
	ASSERT_EQ(o.m_grids[0].m_intervals.size(), 2u);
	const IV & first = o.m_grids[0].m_intervals[0];
	EXPECT_EQ(first.m_para[IV::P_DURATION].name, "Duration");
	// Values are held in seconds and the unit of the old file is kept for display: "10 d 1 h"
	// gives 864000 with "d" and 3600 with "h".
	EXPECT_DOUBLE_EQ(first.m_para[IV::P_DURATION].value, 10 * 86400.0);
	EXPECT_EQ(first.m_para[IV::P_DURATION].IO_unit.name(), "d");
	EXPECT_EQ(first.m_para[IV::P_STEPSIZE].name, "StepSize");
	EXPECT_DOUBLE_EQ(first.m_para[IV::P_STEPSIZE].value, 3600.0);
	EXPECT_EQ(first.m_para[IV::P_STEPSIZE].IO_unit.name(), "h");
	// Start keeps its default, End stays unset
	EXPECT_EQ(first.m_para[IV::P_START].value, 0);
	EXPECT_EQ(first.m_para[IV::P_START].IO_unit.name(), "d");
	// A parameter with an empty name counts as not set, so the name is checked here and not the
	// value.
	EXPECT_TRUE(first.m_para[IV::P_END].name.empty());
	const IV & second = o.m_grids[0].m_intervals[1];
	EXPECT_DOUBLE_EQ(second.m_para[IV::P_DURATION].value, 355 * 86400.0);
	EXPECT_DOUBLE_EQ(second.m_para[IV::P_STEPSIZE].value, 86400.0);
	// a grid of its name alone is kept, without intervals
	EXPECT_EQ(o.m_grids[1].m_name, "empty");
	EXPECT_TRUE(o.m_grids[1].m_intervals.empty());

	ASSERT_EQ(o.m_outputDefinitions.size(), 3u);
	const OF & t = o.m_outputDefinitions[0];
	// The ending is cut from the file name: "T_left.out" becomes "T_left". Dots before it stay, as
	// in "flux.left", and a name without an ending is taken whole.
	EXPECT_EQ(t.m_name, "T_left");
	EXPECT_EQ(t.m_quantity, "Temperature");
	EXPECT_EQ(t.m_gridName, "hourly");
	EXPECT_EQ(t.m_spaceType, OF::SPACE_SINGLE);
	EXPECT_EQ(t.m_timeType, OF::TIME_NONE);
	const OF & f = o.m_outputDefinitions[1];
	EXPECT_EQ(f.m_name, "flux.left");
	EXPECT_EQ(f.m_quantity, "FluxHeatConduction");
	EXPECT_EQ(f.m_spaceType, OF::SPACE_MEAN);
	EXPECT_EQ(f.m_timeType, OF::TIME_INTEGRAL);
	// a grid that was not converted is still referred to
	EXPECT_EQ(o.m_outputDefinitions[2].m_name, "noext");
	EXPECT_EQ(o.m_outputDefinitions[2].m_gridName, "elsewhere");

	// the first file decides the time unit; binary output becomes text
	EXPECT_EQ(o.m_timeUnit.name(), "d");
	// The flag must carry its name even when it is false, since a nameless parameter would look
	// unset.
	EXPECT_EQ(o.m_binaryFormat.m_name, "BinaryFormat");
	EXPECT_FALSE(o.m_binaryFormat.m_state);
	// Comparing the whole log also shows that the [GENERAL] lines and the undefined grid
	// 'elsewhere' bring no message.
	EXPECT_EQ(log(), "Importing GRIDS section...<br>Importing FILES section...<br>"
					 + warningLine("Some output file formats had binary output format selected. "
								   "This has been changed to ASCII output format."));
}


TEST_F(HyrProjectImportDialogOutputsTest, EveryQuantityCodeNamesAQuantityOfTheModel) {
	// The order matters: the checks by index at the end rely on HEATSOURCE being entry 17 and on
	// the flux codes following the field codes.
	const std::vector<std::string> fieldCodes = {
		"TEMPER", "ENERGY", "MOISTURE", "WATERMASS", "VAPORMASS", "THETAL", "ULIQU", "OVHWATMASS", "RHO_ICE",
		"RELHUM", "GASPRESS", "GASPRESS_DIFF", "LIQUIDPRESS", "CAPILLARYPRESS", "VAPPRESS", "SALTMOLAL", "SOLUTION",
		"HEATSOURCE", "CONVECTIVE_MOISTURE_SOURCE", "SATDEGREE", "ICE_VOLUME_RATIO" };
	const std::vector<std::string> fluxCodes = {
		"HEATFLUX", "MOISTFLUX", "SHWRAD", "LWRAD", "WATFLUX", "VAPDIFF", "VAPCONV", "AIRFLUX", "NORMRAIN" };
	std::vector<std::string> lines = { "[GRIDS]", "OUTPUT_GRID", "NAME = g", "[FORMATS]" };
	std::vector<std::string> files = { "[FILES]" };
	for (const std::string & code : fieldCodes) {
		lines = lines + fieldFormat(code, code);
		files = files + file(code + ".out", "g", code);
	}
	for (const std::string & code : fluxCodes) {
		lines = lines + format(code, { "TYPE = FLUX", "FLUX_TYPE = " + code, "SPACE_TYPE = INTEGRAL", "TIME_TYPE = MEAN" });
		files = files + file(code + ".out", "g", code);
	}
	importOutputs(lines + files);

	// the model's quantities and the two summation fluxes that the main program adds
	KOR::QuantityManager quantities;
	quantities.read(HYGRION_MODEL::BUILTIN_QUANTITIES);
	// The lookup below goes by name alone, so the unit and colour given here have no influence on
	// the result.
	for (const char * sum : { "TotalFluxHeat", "TotalFluxMoisture" })
		quantities.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, sum, "", KOR::Unit("W/m2"), KOR::Color()));
	const std::vector<OF> & converted = outputs().m_outputDefinitions;
	// A code the converter does not know would drop its file, so the count, 21 field and 9 flux
	// codes, is checked before the definitions are accessed by index.
	ASSERT_EQ(converted.size(), fieldCodes.size() + fluxCodes.size()) << log();
	std::set<std::string> names;
	for (const OF & o : converted) {
		SCOPED_TRACE(o.m_name);
		EXPECT_FALSE(quantities.quantitiesWithName(o.m_quantity).empty()) << o.m_quantity;
		names.insert(o.m_quantity);
	}
	// no two codes give the same quantity
	EXPECT_EQ(names.size(), converted.size());
	EXPECT_EQ(converted[0].m_quantity, "Temperature");
	EXPECT_EQ(converted[17].m_quantity, "ThermalLoad");
	EXPECT_EQ(converted[fieldCodes.size()].m_quantity, "FluxHeatConduction");
	// no file named a time unit: the default stays
	EXPECT_EQ(outputs().m_timeUnit.name(), HYGRION::Outputs().m_timeUnit.name());
}


TEST_F(HyrProjectImportDialogOutputsTest, SkippedGridsAndFiles) {
	// Each format from 'fieldless' to 'untimed' has one defect, and a file of its own refers to
	// it. Grid 'three' starts with a valid interval, so its loss shows that one bad line, here of
	// three words, is enough to drop a grid.
	importOutputs(std::vector<std::string>{
		"[GRIDS]",
		"OUTPUT_GRID", "  NAME = three", "  INTERVAL = 1 d 1 h", "  INTERVAL = 10 d 1",
		"OUTPUT_GRID", "  NAME = five", "  INTERVAL = 10 d 1 h x",
		"OUTPUT_GRID", "  NAME = g",
		"[FORMATS]" }
		+ fieldFormat("T", "TEMPER")
		+ format("fieldless", { "TYPE = FIELD", "FIELD_TYPE = HUMIDITY", "SPACE_TYPE = SINGLE", "TIME_TYPE = NONE" })
		// anything but FIELD means a flux: the field code is not looked at
		+ format("noflux", { "TYPE = field", "FIELD_TYPE = TEMPER", "SPACE_TYPE = SINGLE", "TIME_TYPE = NONE" })
		+ format("nospace", { "TYPE = FIELD", "FIELD_TYPE = TEMPER", "SPACE_TYPE = NONE", "TIME_TYPE = NONE" })
		+ format("notime", { "TYPE = FIELD", "FIELD_TYPE = TEMPER", "SPACE_TYPE = SINGLE", "TIME_TYPE = SINGLE" })
		+ format("untimed", { "TYPE = FIELD", "FIELD_TYPE = TEMPER", "SPACE_TYPE = SINGLE" })
		+ format("binary", { "TYPE = FLUX", "FLUX_TYPE = LWRAD", "SPACE_TYPE = SINGLE", "TIME_TYPE = NONE",
							 "BINARY = YES" })
		+ std::vector<std::string>{ "[FILES]" }
		+ file("a.out", "three", "T")
		+ file("b.out", "g", "missing")
		+ file("c.out", "g", "fieldless")
		+ file("d.out", "g", "noflux")
		+ file("e.out", "g", "nospace")
		+ file("f.out", "g", "notime")
		+ file("g.out", "g", "untimed")
		+ file("h.out", "", "T")
		+ file("<i>.out", "g", "binary"));

	const HYGRION::Outputs & o = outputs();
	// a grid with a line of other than four words goes whole, with one line
	ASSERT_EQ(o.m_grids.size(), 1u);
	EXPECT_EQ(o.m_grids[0].m_name, "g");
	// Of nine files only 'a' and '<i>' remain. File 'a' is kept although its grid 'three' was
	// dropped, and '<i>' shows that characters with a meaning in HTML reach the project unaltered.
	ASSERT_EQ(o.m_outputDefinitions.size(), 2u);
	EXPECT_EQ(o.m_outputDefinitions[0].m_name, "a");
	EXPECT_EQ(o.m_outputDefinitions[0].m_gridName, "three");
	EXPECT_EQ(o.m_outputDefinitions[1].m_name, "<i>");
	// "YES" is not "yes": no binary output, no warning
	EXPECT_EQ(log(), "Importing GRIDS section...<br>"
					 + errorLine("Invalid grid definition 'three', skipped")
					 + errorLine("Invalid grid definition 'five', skipped")
					 + "Importing FILES section...<br>"
					 + errorLine("Invalid format reference from output file definition 'b', skipped")
					 + errorLine("Invalid or unrecognized field type 'HUMIDITY' in output file definition 'c', skipped")
					 + errorLine("Invalid or unrecognized flux type '' in output file definition 'd', skipped")
					 + errorLine("Invalid or unrecognized space or time type in output file definition 'e', skipped")
					 + errorLine("Invalid or unrecognized space or time type in output file definition 'f', skipped")
					 + errorLine("Invalid or unrecognized space or time type in output file definition 'g', skipped")
					 + errorLine("Missing output grid in output file definition 'h', skipped"));
	EXPECT_FALSE(o.m_binaryFormat.m_state);
	EXPECT_EQ(o.m_binaryFormat.m_name, "BinaryFormat");
}


TEST_F(HyrProjectImportDialogOutputsTest, TimeUnit) {
	struct Case { std::vector<std::string> files; std::string unit; std::string log; };
	// Taken from a fresh object, so that the test holds whatever the default unit is.
	const std::string defaultUnit = HYGRION::Outputs().m_timeUnit.name();
	const std::string head = "Importing GRIDS section...<br>Importing FILES section...<br>";
	// In the first case 'a' names no unit, 'b' says d and 'c' says min, so d wins. In the third
	// 'm' is a known unit but not one of time: it costs an error line, and the conversion goes on.
	const Case cases[] = {
		// the first converted file that names a unit decides
		{ file("a", "g", "none") + file("b", "g", "days") + file("c", "g", "minutes"), "d", head },
		// a skipped file has no say
		{ file("a", "g", "nowhere") + file("b", "g", "minutes"), "min", head
		  + errorLine("Invalid format reference from output file definition 'a', skipped") },
		// the project file takes units of time only
		{ file("a", "g", "metres"), defaultUnit, head + errorLine("Output time unit 'm' is no unit of time, kept '" + defaultUnit + "'.") },
		// no file: no time unit, but text output all the same
		{ {}, defaultUnit, head },
	};
	for (const Case & c : cases) {
		// Every case gets its own dialog, because a log or time unit left by the case before would
		// spoil the exact comparisons.
		HyrProjectImportDialog dlg(nullptr);
		dlg.sections()[HyrProjectImportDialog::S_OUTPUTS] = std::vector<std::string>{ "[FORMATS]" }
			+ format("none", { "TYPE = FIELD", "FIELD_TYPE = TEMPER", "SPACE_TYPE = SINGLE", "TIME_TYPE = NONE" })
			+ fieldFormat("days", "RELHUM", "d") + fieldFormat("minutes", "RELHUM", "min")
			+ fieldFormat("metres", "RELHUM", "m")
			+ std::vector<std::string>{ "[FILES]" } + c.files;
		dlg.importOutputs();
		EXPECT_EQ(dlg.project().m_outputs.m_timeUnit.name(), c.unit);
		EXPECT_EQ(dlg.conversionLog().toStdString(), c.log);
		EXPECT_EQ(dlg.project().m_outputs.m_binaryFormat.m_name, "BinaryFormat");
	}
}


TEST_F(HyrProjectImportDialogOutputsTest, MalformedOutputsEndConversion) {
	struct Case { std::vector<std::string> lines; std::string message; };
	// "1 fortnight 1 h" has the required four words, so the grid is not skipped as invalid but
	// fails on its unit. The last two cases give the same message at different levels: a line
	// before any [..] header, and a NAME line without OUTPUT_FILE above it.
	const Case cases[] = {
		{ std::vector<std::string>{ "[FORMATS]" } + fieldFormat("T", "TEMPER", "fortnights")
		  + std::vector<std::string>{ "[FILES]" } + file("a", "g", "T"), "Unit 'fortnights' not found." },
		{ { "[GRIDS]", "OUTPUT_GRID", "NAME = g", "INTERVAL = 1 fortnight 1 h" }, "Unit 'fortnight' not found." },
		{ { "TIME_UNIT = h", "[FILES]" }, "Expected section header in first non-empty line:\n'TIME_UNIT = h'" },
		{ { "[FILES]", "NAME = a" }, "Expected section header in first non-empty line:\n'NAME = a'" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		const std::vector<std::string> stack = test::stackTexts([&] { importOutputs(c.lines); });
		// An empty list would mean that the import raised nothing; front() must not be called on
		// it, so this check has to stop the test.
		ASSERT_FALSE(stack.empty());
		EXPECT_EQ(stack.front(), c.message);
	}
}

} // namespace
