#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <KOR_StringUtils.h>

#include <MM_Material.h>
#include <MM_MoistureStorage.h>
#include <MM_PassedOverLines.h>

#include "TestMessageCapture.h"

namespace {

/*! A plaster with a line that no reader of its section knows in four sections, and the lines
	that the readers do know around them.
*/
const char * const TEXT =
	"[IDENTIFICATION]\n"
	"  NAME = en: Plaster\n"
	"  NAMES = en: Plasters\n"
	"[STORAGE_BASE_PARAMETERS]\n"
	"  RHO = 300 kg/m3\n"
	"  RHOX = 5 kg/m3\n"
	"[TRANSPORT_BASE_PARAMETERS]\n"
	"  LAMBDA = 0.07 W/mK\n"
	"[MOISTURE_STORAGE]\n"
	"  FUNCTION = Theta_l(pC)_de\n"
	"      0      4      8      12\n"
	"      0.8    0.4    0.008  0\n"
	"  FUNCTION = Theta_l(pC)_xx\n"
	"      0      4\n"
	"      0.8    0\n"
	"[MOISTURE_TRANSPORT]\n"
	"  KLX = 5\n";

/*! The lines noted, trimmed. */
std::vector<std::string> trimmed(const std::vector<std::string> & lines) {
	std::vector<std::string> result;
	for (const std::string & line : lines)
		result.push_back(KOR::trim_copy(line, " \t\r"));
	return result;
}

} // namespace


// Each line a reader passes over is noted, in the order the reader meets the sections; what it
// reads is not noted, and the material has it.
TEST(PassedOverLines, NotesEveryLineTheReadersPassOver) {
	test::MessageCapture capture;	// the readers' own messages
	MM::Material material;
	MM::PassedOverLines collector;
	material.fromString(TEXT, false);
	EXPECT_EQ(trimmed(collector.lines()), (std::vector<std::string>{
		"NAMES = en: Plasters", "RHOX = 5 kg/m3", "FUNCTION = Theta_l(pC)_xx", "KLX = 5" }));
	EXPECT_EQ(material.m_identification.m_name.string("en", false), "Plaster");
	EXPECT_DOUBLE_EQ(material.m_paraStorage[MM::Material::RHO].value, 300);
	EXPECT_EQ(material.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE].m_x.size(), 4u);
}


// The innermost collector of a thread takes the notes, the one before it takes them again once it
// is gone; another thread's reading is not noted, and a reading without collector notes nothing.
TEST(PassedOverLines, InnermostCollectorOfTheThreadTakesTheNotes) {
	test::MessageCapture capture;
	MM::PassedOverLines outer;
	{
		MM::PassedOverLines inner;
		MM::Material().fromString(TEXT, false);
		EXPECT_EQ(inner.lines().size(), 4u);
	}
	EXPECT_TRUE(outer.lines().empty());
	std::thread([]() { MM::Material().fromString(TEXT, false); }).join();
	EXPECT_TRUE(outer.lines().empty());
	MM::Material().fromString("[IDENTIFICATION]\n  NAMES = x\n", false);
	EXPECT_EQ(trimmed(outer.lines()), std::vector<std::string>{ "NAMES = x" });
}
