/*
 * Holds the report options and the 2D sketch settings and moves them to and from two separate
 * places. The options pass through QSettings: readSettings() and writeSettings() let the base
 * class handle its own part first and then use one group of their own. The sketch settings live in
 * a map keyed by frame kind and sketch number, which the setters change through sketchEntry()
 * before they announce the change. readSketch2D() and writeSketch2D() exchange that map, together
 * with the user's comments, with an XML file. The comments kept by the last successful read are
 * put back by the next write, so the map and the comments must be replaced or cleared together.
 */
#include "HyrReportSettings.h"

#include <exception>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_Constants.h>

#include <QtVela_SettingsNumbers.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

namespace {

// Part of every stored key, for example "HyrReportSettings/MouldCheckVTT". With another name here,
// options saved earlier would no longer be found and would come back as defaults.
const char * const GROUP = "HyrReportSettings";
const char * const SKETCH_ROOT = "HygrionProjectReportSketchSettings";
const char * const SKETCH_ELEMENT = "SketchSetting";
// Only written, never compared: TinyXML treats xmlns as an ordinary attribute, so the reader
// matches plain element names.
const char * const SKETCH_NAMESPACE = "http://www.hygrion.org/ns/report-sketch-settings";

/*! The integer of the attribute 'name' of a "SketchSetting" element. */
int sketchKeyAttribute(const TiXmlElement * element, const char * name, const char * functionId) {
	// Attribute() returns null for an absent attribute but an empty string for an empty one, so
	// only absence is reported here; all other text goes to the conversion.
	const char * text = element->Attribute(name);
	if (text == nullptr)
		throw KOR::Exception(KOR::FormatString("Missing attribute '%1' in line %2.").arg(name).arg(element->Row()),
							 functionId);
	return KOR::string2val<int>(text);
}

} // namespace


// The option values here repeat the fallback values in readSettings(); a default changed in one
// place has to be changed in the other, or an object that was never read differs from one read
// from an empty store. The caption format and the table layout are set only here, as neither
// readSettings() nor writeSettings() handles them.
HyrReportSettings::HyrReportSettings() :
	m_captionFormatTag(static_cast<QtVela::FormatTags>(m_defaultInt2)),
	m_wtaClimateCharts(false),
	m_outdoorClimateCharts(false),
	m_sourceClimateCharts(false),
	m_moistAccumulationFromTotal(true),
	m_singleMoistAccumulationOutput(false),
	m_moistureAccumulationCheckPercentage(1.0),
	m_mouldCheckConstruction(false),
	m_mouldCheckIsopleths(false),
	m_mouldCheckVTT(false),
	m_mouldCheckVTTMaterial(1),
	m_mouldCheckVTTSurface(1),
	m_mouldCheckVTTDecline(4)
{
	// the table frame widths of the engine's defaults: outer 1.5, inner 0.7
	m_tablePrepare.outerFrameWidth = m_defaultDouble1;
	m_tablePrepare.innerFrameWidth = m_headerFooterLineWidth;
	m_tablePrepare.backgroundColor = Qt::white;
}


HyrReportSettings::~HyrReportSettings() {
}


void HyrReportSettings::readSettings(QSettings & settings) {
	// Has to run before the check for a fresh store, which replaces the frame set wholesale.
	QtVela::ReportSettingsBase::readSettings(settings);
	// A store without a choice of frames (a fresh installation): the assessment report shows
	// what it is for, the three assessments, instead of an empty page. A stored choice, an empty
	// one included, stays as stored.
	if (!settings.contains(QStringLiteral("ReportSettings/ActivatedFrames")))
		m_frameIds = freshFrameIds();
	// The lookup above spells out its full key and therefore runs before the group is opened.
	// Inside the group QSettings would search for
	// "HyrReportSettings/ReportSettings/ActivatedFrames", and every store would look fresh.
	settings.beginGroup(GROUP);
	m_wtaClimateCharts = settings.value("WTAClimateCharts", false).toBool();
	m_outdoorClimateCharts = settings.value("OutdoorClimateCharts", false).toBool();
	m_sourceClimateCharts = settings.value("SourceClimateCharts", false).toBool();
	m_moistAccumulationFromTotal = settings.value("MoistAccumulationFromTotal", true).toBool();
	m_singleMoistAccumulationOutput = settings.value("SingleMoistAccumulationOutput", false).toBool();
	m_moistureAccumulationCheckPercentage = QtVela::settingNumber(settings, "MoistureAccumulationCheckPercentage", 1.0);
	m_mouldCheckConstruction = settings.value("MouldCheckConstruction", false).toBool();
	m_mouldCheckIsopleths = settings.value("MouldCheckIsopleths", false).toBool();
	m_mouldCheckVTT = settings.value("MouldCheckVTT", false).toBool();
	m_mouldCheckVTTMaterial = QtVela::settingInt(settings, "MouldCheckVTTMaterial", 1);
	m_mouldCheckVTTSurface = QtVela::settingInt(settings, "MouldCheckVTTSurface", 1);
	m_mouldCheckVTTDecline = QtVela::settingInt(settings, "MouldCheckVTTDecline", 4);
	// Closes the prefix again; the caller's settings object would otherwise resolve its next keys
	// inside this group.
	settings.endGroup();
}


// Key names must match those in readSettings() letter for letter: a mismatch raises no error, the
// option just returns to its default at the next start.
void HyrReportSettings::writeSettings(QSettings & settings) const {
	QtVela::ReportSettingsBase::writeSettings(settings);
	settings.beginGroup(GROUP);
	settings.setValue("WTAClimateCharts", m_wtaClimateCharts);
	settings.setValue("OutdoorClimateCharts", m_outdoorClimateCharts);
	settings.setValue("SourceClimateCharts", m_sourceClimateCharts);
	settings.setValue("MoistAccumulationFromTotal", m_moistAccumulationFromTotal);
	settings.setValue("SingleMoistAccumulationOutput", m_singleMoistAccumulationOutput);
	settings.setValue("MoistureAccumulationCheckPercentage", m_moistureAccumulationCheckPercentage);
	settings.setValue("MouldCheckConstruction", m_mouldCheckConstruction);
	settings.setValue("MouldCheckIsopleths", m_mouldCheckIsopleths);
	settings.setValue("MouldCheckVTT", m_mouldCheckVTT);
	settings.setValue("MouldCheckVTTMaterial", m_mouldCheckVTTMaterial);
	settings.setValue("MouldCheckVTTSurface", m_mouldCheckVTTSurface);
	settings.setValue("MouldCheckVTTDecline", m_mouldCheckVTTDecline);
	settings.endGroup();
}


std::set<int> HyrReportSettings::freshFrameIds() {
	return { 0, 1, 9, 10, 11 };
}


int HyrReportSettings::frameTypeNumber() const {
	// Kinds 2 to 15 inclusive, so 15 - 2 + 1 = 14. The construction editor's 16 serves only as a
	// sketch address and is not counted.
	return 14;
}


// *** Sketch store ***

bool HyrReportSettings::hasSketchSettings(int frameType, int numberInFrame) const {
	return m_sketchSettings.count(SketchKey(frameType, numberInFrame)) > 0;
}


V2D::ConstructionViewSettings HyrReportSettings::sketchSettings(int frameType, int numberInFrame) const {
	// find() instead of operator[], which would insert an entry for each sketch merely looked at,
	// and writeSketch2D() would then write it to the file.
	const auto it = m_sketchSettings.find(SketchKey(frameType, numberInFrame));
	return it == m_sketchSettings.end() ? V2D::ConstructionViewSettings() : it->second;
}


std::vector<V2D::MeasurementChainInfo> HyrReportSettings::measurementChains(int frameType, int numberInFrame) const {
	const auto it = m_sketchSettings.find(SketchKey(frameType, numberInFrame));
	// An empty result also comes from a stored sketch without chains; hasSketchSettings() tells
	// the two cases apart.
	return it == m_sketchSettings.end() ? std::vector<V2D::MeasurementChainInfo>() : it->second.m_measurementChains;
}


void HyrReportSettings::setSketchSettings(int frameType, int numberInFrame,
										  const V2D::ConstructionViewSettings & settings)
{
	sketchEntry(frameType, numberInFrame) = settings;
	announceSketchChange();
}


void HyrReportSettings::setMeasurementChains(int frameType, int numberInFrame,
											 const std::vector<V2D::MeasurementChainInfo> & chains)
{
	// For a sketch without an entry this stores default view and label settings along with the
	// chains, so hasSketchSettings() is true afterwards.
	sketchEntry(frameType, numberInFrame).m_measurementChains = chains;
	announceSketchChange();
}


void HyrReportSettings::setSketchViewOptions(int frameType, int numberInFrame, const V2D::SceneOptions & options) {
	sketchEntry(frameType, numberInFrame).m_sceneOptions = options;
	announceSketchChange();
}


void HyrReportSettings::setSketchLabelOptions(int frameType, int numberInFrame,
											  const V2D::MeasurementChainProperties & properties)
{
	sketchEntry(frameType, numberInFrame).m_measurementChainProperties = properties;
	announceSketchChange();
}


void HyrReportSettings::clearSketchSettings() {
	m_sketchSettings.clear();
	// These comments belong to the previous project's file; if kept, the next writeSketch2D()
	// would put them into another project's file.
	m_sketchComments = KOR::XMLKeptComments();
}


V2D::ConstructionViewSettings & HyrReportSettings::sketchEntry(int frameType, int numberInFrame) {
	const SketchKey key(frameType, numberInFrame);
	// One search gives either the entry or the place to insert it. With (4, 1) and (16, 0) stored,
	// key (4, 2) stops at (16, 0), differs from it and is inserted in front. The returned
	// reference survives later insertions, but not clearSketchSettings() or a successful
	// readSketch2D().
	auto it = m_sketchSettings.lower_bound(key);
	if (it == m_sketchSettings.end() || it->first != key)
		it = m_sketchSettings.emplace_hint(it, key, V2D::ConstructionViewSettings());
	return it->second;
}


void HyrReportSettings::announceSketchChange() {
	HyrProjectHandler::instance().setModifiedWithoutUndoStep(HYR_MODIFICATION_REPORT_SKETCH_SETTINGS, nullptr);
}


// *** Report sketch settings file ***

bool HyrReportSettings::readSketch2D(const QString & fileName) {
	const char * const FUNC_ID = "[HyrReportSettings::readSketch2D]";
	if (!QFileInfo::exists(fileName)) {
		KOR::KOR_Message(QCoreApplication::translate("HyrReportSettings", "File '%1' does not exist or permissions are "
													 "missing for accessing the file.").arg(fileName).toStdString(),
						 KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	TiXmlDocument document;
	KOR::loadXMLDocument(document, fileName.toStdString(), "Error in line %1 of report sketch file:\n%2", FUNC_ID);
	// Skips a declaration and comments before the root. A document with nothing else ends with
	// false and without a message.
	const TiXmlElement * root = document.FirstChildElement();
	if (root == nullptr)
		return false;
	if (root->ValueStr() != SKETCH_ROOT)
		throw KOR::Exception("Expected HygrionProjectReportSketchSettings as root node in XML file.", FUNC_ID);
	// "fileVersion" is not evaluated: every version reads the same elements, and a root
	// without it reads as well

	SketchSettingsMap sketches;
	// Elements are collected in a local map, so an exception at the third element does not leave
	// the first two in the store.
	for (const TiXmlElement * e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
		if (e->ValueStr() != SKETCH_ELEMENT)
			continue;
		try {
			const int frameType = sketchKeyAttribute(e, "FrameType", FUNC_ID);
			const int numberInFrame = sketchKeyAttribute(e, "NumberInFrame", FUNC_ID);
			// an element repeating a key reads into the entry of the first
			V2D::ConstructionViewSettings & entry = sketches[SketchKey(frameType, numberInFrame)];
			entry.readXML(e);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Invalid format of xml element '%1' in section "
													   "'HygrionProjectReportSketchSettings'").arg(e->ValueStr()), FUNC_ID);
		}
		catch (std::exception & ex) {
			// Other standard exceptions are turned into KOR::Exception too, so a caller needs to
			// handle just one type for a bad element.
			throw KOR::Exception(KOR::FormatString("%1\nInvalid format of xml element '%2' in section "
												   "'HygrionProjectReportSketchSettings'").arg(ex.what()).arg(e->ValueStr()),
								 FUNC_ID);
		}
	}
	// the user's comments and instructions
	KOR::XMLKeptComments comments;
	comments.collect(root, &V2D::ConstructionViewSettings::writerComments);
	// Comes after the last step that reads the document, so settings and comments change together.
	// A valid root without sketch elements empties the store and still returns true.
	m_sketchSettings.swap(sketches);
	m_sketchComments = comments;
	return true;
}


bool HyrReportSettings::writeSketch2D(const QString & fileName) const {
	const char * const FUNC_ID = "[HyrReportSettings::writeSketch2D]";
	// Leaves before the backup step, so an existing file and its ".bak" stay untouched.
	if (m_sketchSettings.empty())
		return true;

	if (QFileInfo::exists(fileName)) {
		const QString backup = fileName + ".bak";
		// a backup that cannot be removed leaves the file without a new backup
		if (!QFileInfo::exists(backup) || QFile::remove(backup)) {
			// QFile::copy() refuses to overwrite, which is why the old backup is removed first.
			if (!QFile::copy(fileName, backup)) {
				KOR::KOR_Message(QCoreApplication::translate("HyrReportSettings", "Cannot create backup file '%1' (path "
															 "does not exists or missing permissions).")
									 .arg(backup).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
				return false;
			}
		}
	}

	TiXmlDocument document;
	// LinkEndChild() hands the node to its parent, which deletes it; nothing allocated here may be
	// deleted by hand.
	document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement(SKETCH_ROOT);
	root->SetAttribute("xmlns", SKETCH_NAMESPACE);
	root->SetAttribute("fileVersion", HYGRION::VERSION);
	document.LinkEndChild(root);
	// Keys compare as numbers, frame kind first, so (4, 1) is written before (16, 0) and an
	// unchanged store gives the same element order each time.
	for (const auto & [key, settings] : m_sketchSettings) {
		TiXmlElement * e = new TiXmlElement(SKETCH_ELEMENT);
		e->SetAttribute("FrameType", key.first);
		e->SetAttribute("NumberInFrame", key.second);
		root->LinkEndChild(e);
		settings.writeXML(e);
	}
	// Needs the finished tree, because the comments go back to their places among the elements
	// just added.
	m_sketchComments.restore(root);

	// the file is replaced as a whole: a failed write leaves the previous one
	std::string reason;
	if (!KOR::SaveFile(document, fileName.toStdString(), &reason)) {
		KOR::KOR_Message(QCoreApplication::translate("HyrReportSettings", "Cannot create/write file '%1' (path does not "
													 "exists or missing permissions).").arg(fileName).toStdString(),
						 KOR::MSG_ERROR, FUNC_ID, -1);
		KOR::KOR_Message(reason, KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	// what the user wrote and the file no longer holds
	for (const KOR::XMLKeptComments::Lost & lost : m_sketchComments.lostNodes())
		KOR::KOR_Message(QCoreApplication::translate("HyrReportSettings", "Not written to report sketch file '%1': %2.")
							 .arg(fileName, HyrProjectHandler::notWrittenText(lost)).toStdString(),
						 KOR::MSG_WARNING, FUNC_ID, -1);
	// Nodes that could not be written back only cause warnings; the file itself is complete, so
	// the result stays true.
	return true;
}
