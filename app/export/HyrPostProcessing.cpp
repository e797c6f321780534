#include "HyrPostProcessing.h"

#include <signal.h>
#include <sys/types.h>

#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <HYGRION_Project.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_MessageHandler.h>
#include <KOR_QuantityManager.h>
#include <KOR_Unit.h>

#include "HyrExportFileUtils.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

/*! Namespace URI of the post-processing session files. */
const char * const SESSION_NAMESPACE = "http://www.hygrion.org/ns/plotwise";

/*! The session around the mapper blocks; "${PROJECT_RESULT_BASE_DIR}" is the folder of the
	results, named after the project file.
*/
QString sessionTemplate() {
	const QString ns = SESSION_NAMESPACE;
	const QString separator = "<!--" + QString(100, QLatin1Char('~')) + "-->";
	return
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<Plotwise xmlns=\"" + ns + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:KOR=\"" + ns
		+ "/KOR\" xsi:schemaLocation=\"" + ns + " Plotwise.xsd\" fileVersion=\"1.0\">\n"
		"\t<Directories>\n"
		"\t\t<Directory>\n"
		"\t\t\t<Path>.</Path>\n"
		"\t\t\t<SubDir Color=\"#d02000\" Checked=\"1\">${PROJECT_RESULT_BASE_DIR}</SubDir>\n"
		"\t\t\t<ExpandedSubDir>.</ExpandedSubDir>\n"
		"\t\t</Directory>\n"
		"\t</Directories>\n"
		"\t" + separator + "\n"
		"\n"
		"\t<!--All mappers.-->\n"
		"\t<Mappers>\n"
		"\t\t${MAPPERS}\n"
		"\t</Mappers>\n"
		"\n"
		"\t\t" + separator + "\n"
		"\t\t\n"
		"</Plotwise>\n";
}

/*! One axis of the colour-map chart. */
QString axisText(int index) {
	return
		"\t\t\t\t\t<Axis index=\"" + QString::number(index) + "\" enabled=\"1\" logarithmic=\"0\" autoscale=\"1\">\n"
		"\t\t\t\t\t\t<TitleText>Coordinate [$unit]</TitleText>\n"
		"\t\t\t\t\t\t<KOR:Unit name=\"AxisUnit\">m</KOR:Unit>\n"
		"\t\t\t\t\t\t<GridVisible>0</GridVisible>\n"
		"\t\t\t\t\t</Axis>\n";
}

/*! The chart of one output file. The colour map forms whole lines before the closing tag of
	the colour grid properties.
*/
QString mapperTemplate() {
	return
		"\t\t<Mapper name=\"${QUANTITY} [${RESFILE_FILE_NAME}]\">\n"
		"\t\t\t<Quantities>\n"
		"\t\t\t\t<Quantity>${QUANTITY}</Quantity>\n"
		"\t\t\t</Quantities>\n"
		"\t\t\t<Extractors>\n"
		"\t\t\t\t<Extractor>\n"
		"\t\t\t\t<ResFileFileName>${PROJECT_RESULT_BASE_DIR}/results/${RESFILE_FILE_NAME}</ResFileFileName>\n"
		"\t\t\t\t\t<CutType>TimeCut</CutType>\n"
		"\t\t\t\t\t<DataFormat>DF_4D</DataFormat>\n"
		"\t\t\t\t</Extractor>\n"
		"\t\t\t</Extractors>\n"
		"\t\t\t<ChartModel chartType=\"3D\">\n"
		"\t\t\t\t<ColorGridProperties>\n"
		"\t\t\t\t\t<Title>${QUANTITY} profile</Title>\n"
		"\t\t\t\t\t<ColorBar>1</ColorBar>\n"
		"\t\t\t\t\t<BorderVisible>1</BorderVisible>\n"
		"\t\t\t\t\t<BorderPenWidth>1</BorderPenWidth>\n"
		"${COLORMAP}\t\t\t\t</ColorGridProperties>\n"
		"\t\t\t\t<AxisProperties>\n"
		+ axisText(0) + axisText(1) +
		"\t\t\t\t</AxisProperties>\n"
		"\t\t\t\t<ChartProperties>\n"
		"\t\t\t\t\t<TitleText visible=\"1\">\n"
		"\t\t\t\t\t\t<Text>${QUANTITY} [${RESFILE_FILE_NAME}]</Text>\n"
		"\t\t\t\t\t</TitleText>\n"
		"\t\t\t\t</ChartProperties>\n"
		"\t\t\t</ChartModel>\n"
		"\t\t</Mapper>\n";
}

/*! A linear colour map of eleven stops at 0, 0.1 ... 1: blue to red (standard), or red to blue
	for moisture, so that wet shows blue.
*/
QString colorMapText(bool moisture) {
	static const char * const COLORS[11] = {
		"#0000ff", "#0066ff", "#00ccff", "#00ffcc", "#00ff66", "#00ff00",
		"#66ff00", "#ccff00", "#ffcc00", "#ff6600", "#ff0000"
	};
	static const char * const POSITIONS[11] = {
		"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"
	};
	QString text = "\t\t\t\t\t<Type>LinearMap</Type>\n"
				   "\t\t\t\t\t<ColorStops>\n";
	for (int i = 0; i < 11; ++i) {
		text += QString("\t\t\t\t\t\t<ColorStop index=\"%1\" position=\"%2\" color=\"%3\" />\n")
					.arg(i).arg(POSITIONS[i]).arg(COLORS[moisture ? 10 - i : i]);
	}
	text += "\t\t\t\t\t</ColorStops>\n";
	return text;
}

/*! True when the unit named 'unitName' (or, when empty, the unit of the first definition of
	'quantity') is one of moisture content or humidity: its base unit is that of "%",
	"kg/m3" or "m3/m3". Unknown or missing units are not.
*/
bool isMoistureUnit(const std::string & unitName, const std::string & quantity,
					const KOR::QuantityManager & quantities)
{
	KOR::Unit unit;
	try {
		if (!unitName.empty())
			unit = KOR::Unit(unitName);
		else
			unit = quantities.firstQuantityWithName(quantity).m_unit;
		if (unit.id() == 0)
			return false;
		for (const char * moisture : { "%", "kg/m3", "m3/m3" }) {
			if (unit.base_id() == KOR::Unit(moisture).base_id())
				return true;
		}
	}
	catch (KOR::Exception &) {
		// a unit the table does not hold, or no definition of the quantity
	}
	return false;
}

/*! True when an output assignment of 'name' covers more than one column and more than one row. */
bool assignedToAnArea(const HYGRION::Project & project, const std::string & name) {
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
		if (a.m_type != HYGRION::Assignment::ST_OUTPUT || a.m_referenceName != name)
			continue;
		if (a.m_range.x1 != a.m_range.x2 && a.m_range.y1 != a.m_range.y2)
			return true;
	}
	return false;
}

QString xmlText(const std::string & text) {
	return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace


namespace HyrPostProcessing {

KOR::Path findSessionFile(const QString & projectFile) {
	const QDir dir = QFileInfo(projectFile).absoluteDir();
	const QStringList sessions = dir.entryList(QStringList("*.t4"), QDir::Files, QDir::NoSort);
	if (sessions.size() == 1)
		return KOR::Path(dir.absoluteFilePath(sessions.front()).trimmed().toStdString());
	if (sessions.isEmpty()) {
		const QString folder = dir.absolutePath().trimmed();
		return KOR::Path((folder + "/" + QFileInfo(folder).fileName() + ".t4").toStdString());
	}
	return KOR::Path();
}


QString sessionText(const HYGRION::Project & project, const QString & projectFile,
					const KOR::QuantityManager & quantities)
{
	// the solver writes the results into a folder named after the project file
	const QString resultBaseDir = QFileInfo(projectFile.trimmed()).completeBaseName().toHtmlEscaped();

	QString mappers;
	const HYGRION::Disc & disc = project.m_discretization;
	const bool planar = disc.geometry() == HYGRION::Disc::GEOMETRY_2D
						&& disc.m_xSteps.size() >= 2 && disc.m_ySteps.size() >= 2;
	if (planar) {
		const QString mapperText = mapperTemplate();
		const char * const suffix = project.m_outputs.m_binaryFormat.isEnabled() ? ".h6b" : ".h6o";
		for (const HYGRION::OutputFile & output : project.m_outputs.m_outputDefinitions) {
			if (output.m_quantity != "Temperature" && output.m_quantity != "RelativeHumidity"
				&& output.m_quantity != "MoistureMassDensity")
			{
				continue;
			}
			if (output.m_spaceType != HYGRION::OutputFile::SPACE_SINGLE || !assignedToAnArea(project, output.m_name))
				continue;
			const std::map<QString, QString> values = {
				{ "${RESFILE_FILE_NAME}", xmlText(output.m_name + suffix) },
				{ "${QUANTITY}", xmlText(output.m_quantity) },
				{ "${COLORMAP}", colorMapText(isMoistureUnit(output.m_valueUnit, output.m_quantity, quantities)) },
				{ "${PROJECT_RESULT_BASE_DIR}", resultBaseDir }
			};
			mappers += hyrFillPlaceholders(mapperText, values);
		}
	}
	const std::map<QString, QString> values = {
		{ "${MAPPERS}", mappers },
		{ "${PROJECT_RESULT_BASE_DIR}", resultBaseDir }
	};
	return hyrFillPlaceholders(sessionTemplate(), values);
}


bool writeSessionFile(const QString & projectFile) {
	const char * const FUNC_ID = "[HyrPostProcessing::writeSessionFile]";
	const KOR::Path target = findSessionFile(projectFile);
	if (!target.isValid()) {
		KOR::KOR_Message(QCoreApplication::translate("HyrPostProcessing", "Several session files beside the project, none "
													 "written.").toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	const QString text = sessionText(HyrProjectHandler::instance().project(), projectFile,
									 HyrSettings::instance().m_quantityManager);
	std::string errmsg;
	if (!KOR::write_named_file_atomically(target.str(), (text + "\n").toStdString(), &errmsg)) {
		KOR::KOR_Message(QCoreApplication::translate("HyrPostProcessing", "Cannot write session file '%1': %2")
							 .arg(QString::fromStdString(target.str()), QString::fromStdString(errmsg)).toStdString(),
						 KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	return true;
}


bool startProcess(qint64 & pid, const QString & sessionFile) {
	QStringList arguments;
	if (!sessionFile.isEmpty())
		arguments << sessionFile;
	qint64 started = 0;
	// no shell: the path goes to the program as one argument, whatever it holds
	if (!QProcess::startDetached(HyrSettings::instance().m_plotwiseExecutable, arguments, QString(), &started))
		return false;
	pid = started;
	return true;
}


bool processFinished(qint64 & pid) {
	if (pid == 0)
		return true;
	// signal 0 only asks whether the process exists
	if (::kill(static_cast<pid_t>(pid), 0) == 0)
		return false;
	pid = 0;
	return true;
}

} // namespace HyrPostProcessing
