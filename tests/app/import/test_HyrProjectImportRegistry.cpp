/*
 * Writes small project files, one after the other, to the same path in a temporary folder and has
 * the registry classify them by root element and version. A table gives the expected result for
 * the contents: either the error text or the fields of the detection, its messages and whether an
 * importer or reader is handed out for it. The importers are reset before the first case, since
 * the registry is reached through a shared instance. A path without a file closes the test.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForeignImportFixture.h"
#include "HyrProjectImportRegistry.h"

namespace {

const char * const VESK_STATEMENT = "This Hygrion build supports VESK program versions 2.3 to 2.4. The readable project "
	"schema currently accepted is '%1' version '%2'. VESK project files do not expose the program version directly, "
	"so support is validated via the file schema.";
const char * const VARNAK_STATEMENT = "This Hygrion build supports Varnak project versions 3.4 to 3.5. Detected project "
	"version is '%1'.";

} // namespace


TEST(HyrProjectImportRegistryTest, DetectionByRootElementAndVersion) {
	test::SettingsScope settings(false);
	// Null for both still leaves importers to be found, as the supported cases below obtain one.
	HyrProjectImportRegistry::instance().setImporters(nullptr, nullptr);
	test::TempDir tmp("hygrion_import_detection");
	const std::string path = tmp.file("project.xml");
	struct Case {
		const char *				m_content;
		/*! Error of a file that is not classified; empty for a classified one. */
		std::string					m_error;
		// 1 goes with the program name VESK and 2 with Varnak; the 0 of unclassified files is not
		// compared.
		int							m_format;
		const char *				m_root;
		// The attribute's text as it stands in the file, blanks included: " v2.0 " is expected
		// unchanged here, while versionText is its trimmed form.
		const char *				m_version;
		// The numbers found in the version text: "3.4.2" gives 3, 4, 2 and " v2.0 " gives 2, 0. A
		// missing version gives an empty list.
		std::vector<std::uint32_t>	m_numbers;
		// Equal numbers are not enough for format 1: " v2.0 " yields 2, 0 like "2.0" but is not
		// supported. For format 2 a third number does no harm, so "3.4.2" is supported and "3.6"
		// is not.
		bool						m_supported;
	};
	const Case cases[] = {
		{ "<VeskProject version=\"2.0\"><Layer/></VeskProject>", "", 1, "VeskProject", "2.0", { 2, 0 }, true },
		{ "<?xml version=\"1.0\"?>\n<!-- old --><PelixProject version=\"1.0\"/>", "", 1, "PelixProject", "1.0", { 1, 0 }, true },
		// detected, but no importer reads it
		{ "<VeskProject version=\"2.1\"/>", "", 1, "VeskProject", "2.1", { 2, 1 }, false },
		// only "Version" read when "version" is missing or empty; the importer compares texts
		{ "<VeskProject Version=\"2.0\"/>", "", 1, "VeskProject", "2.0", { 2, 0 }, true },
		{ "<VeskProject version=\"\" Version=\" v2.0 \"/>", "", 1, "VeskProject", " v2.0 ", { 2, 0 }, false },
		{ "<VeskProject version=\"1.9\" Version=\"2.0\"/>", "", 1, "VeskProject", "1.9", { 1, 9 }, false },
		// the local name, without namespace prefix
		{ "<x:RoomModelProject xmlns:x=\"urn:x\" version=\"3.5\"/>", "", 2, "RoomModelProject", "3.5", { 3, 5 }, true },
		{ "<RoomModelProject/>", "", 2, "RoomModelProject", "", {}, false },
		{ "<RoomModelProject version=\"3.6\"/>", "", 2, "RoomModelProject", "3.6", { 3, 6 }, false },
		{ "<RoomModelProject Version=\"3.4.2\"/>", "", 2, "RoomModelProject", "3.4.2", { 3, 4, 2 }, true },
		{ "<HygrionProject fileVersion=\"6.1\"/>", "Unsupported project root element 'HygrionProject'.", 0, "", "", {}, false },
		{ "<veskproject version=\"2.0\"/>", "Unsupported project root element 'veskproject'.", 0, "", "", {}, false },
		{ "hello", "Start tag expected.", 0, "", "", {}, false },
		// Qt's reader reports the premature end for an empty file and one of only a comment
		{ "", "Premature end of document.", 0, "", "", {}, false },
		{ "<!-- nothing -->", "Premature end of document.", 0, "", "", {}, false },
	};
	for (const Case & c : cases) {
		// Names the content in a failure message, as the path is the same for the whole table.
		SCOPED_TRACE(c.m_content);
		tmp.writeFile("project.xml", c.m_content);
		// Declared inside the loop so that no field or message of the case before can satisfy this
		// one.
		HyrImportDetection detection;
		HyrImportMessages messages;
		QString error;
		const bool detected = HyrProjectImportRegistry::instance().detectFormat(QString::fromStdString(path), detection,
																				 messages, error);
		EXPECT_EQ(detected, c.m_error.empty());
		EXPECT_EQ(error.toStdString(), c.m_error);
		// A file that is not classified leaves no message either; its reason is in the error text
		// alone.
		if (!detected) {
			EXPECT_TRUE(messages.isEmpty());
			continue;
		}
		EXPECT_EQ(detection.format, c.m_format);
		EXPECT_EQ(detection.rootElement, c.m_root);
		EXPECT_EQ(detection.version, c.m_version);
		EXPECT_EQ(detection.versionNumbers, c.m_numbers);
		EXPECT_EQ(detection.versionText, QString(c.m_version).trimmed());
		EXPECT_EQ(detection.supported, c.m_supported);
		EXPECT_EQ(detection.programName, c.m_format == 1 ? "VESK" : "Varnak");
		const std::string detectedLine = "0: Detected import format '" + detection.programName.toStdString() + "', root '"
			+ c.m_root + "', version '" + c.m_version + "'.";
		if (c.m_format == 1) {
			// the importer's statement also for a file it declines
			EXPECT_EQ(detection.message, QString(VESK_STATEMENT).arg(c.m_root, c.m_version));
			EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({ detectedLine,
				"0: " + detection.message.toStdString() }));
			// The supported flag and the lookup have to agree: a declined version is still
			// described, but gets a null importer.
			EXPECT_EQ(HyrProjectImportRegistry::instance().veskImporterFor(detection) != nullptr, c.m_supported);
		}
		else {
			// the reader's statement of the supported versions, also for a file it declines
			EXPECT_EQ(detection.message, QString(VARNAK_STATEMENT).arg(c.m_version));
			EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({ detectedLine,
				"0: " + detection.message.toStdString() }));
			EXPECT_EQ(HyrProjectImportRegistry::instance().varnakReaderFor(detection) != nullptr, c.m_supported);
			// A detection of the other format must not get a VESK importer, even if its version is
			// supported.
			EXPECT_EQ(HyrProjectImportRegistry::instance().veskImporterFor(detection), nullptr);
		}
	}

	HyrImportDetection detection;
	// A marker value, to tell an untouched detection from one that was cleared.
	detection.rootElement = "kept";
	HyrImportMessages messages;
	QString error;
	const QString missing = QString::fromStdString(tmp.file("missing.v2p"));
	EXPECT_FALSE(HyrProjectImportRegistry::instance().detectFormat(missing, detection, messages, error));
	EXPECT_EQ(error, "Cannot open source file '" + missing + "' for reading.");
	// an unreadable file leaves the detection as it was
	EXPECT_EQ(detection.rootElement, "kept");
}
