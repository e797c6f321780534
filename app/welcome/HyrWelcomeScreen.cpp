/*
 * Generates the HTML start page and turns clicks on its links into signals, settings changes or
 * desktop calls. updateWelcomePage() rebuilds the page from scratch each time: it builds the side
 * bar, has one of the two list builders fill ENTRY_TEMPLATE per project file, and puts both into
 * PAGE_TEMPLATE. Network results arrive later through slots that store their HTML in members and
 * call updateWelcomePage() again. Link prefixes are a contract between the templates, the list
 * builders and onAnchorClicked(), so a changed prefix must be changed in each of them.
 */
#include "HyrWelcomeScreen.h"
#include "ui_HyrWelcomeScreen.h"

#include <exception>

#include <QCoreApplication>

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Version.h>

#include <HYGRION_Project.h>

#include <QtVela_AutoUpdater.h>
#include <QtVela_Directories.h>
#include <QtVela_LanguageHandler.h>

#include "HyrConstants.h"
#include "HyrSettings.h"

namespace {

/*! The page: style block, then one table row with the main cell (navigation line and list), a
	gap and the side bar.
*/
const char * const PAGE_TEMPLATE =
	"<html>\n"
	"<head>\n"
	"<style type=\"text/css\">\n"
	"body    { font-size: medium; color: black; background-color: white }\n"
	"a       { color: #0053A6; text-decoration:none }\n"
	"a:hover { color: #1C7DEF; background-color: white }\n"
	"p       { font-size: medium; text-align: justify; margin-top:0px; margin-bottom:8px; }\n"
	"h1      { font-size: large; color: #003264; font-weight:bold;\n"
	"          text-decoration: none; margin-top:15px; margin-bottom:15px }\n"
	"h2      { font-size: medium; color: #0069A8; font-weight:bold; margin-top:15px; margin-bottom:6px }\n"
	"h3      { font-size: medium; color: #00660F; font-weight:bold; margin-top:10px; margin-bottom:2px }\n"
	"table   { font-size: medium }\n"
	"b       { color: black }\n"
	"pre     { font-size: small; font-family: monospace;courier }\n"
	"li      { text-align: justify }\n"
	"</style>\n"
	"</head>\n"
	"<body>\n"
	"<table border=\"0\" cellspacing=\"10\" cellpadding=\"0\" width=\"100%\">\n"
	"<tr valign=\"top\">\n"
	"<td>\n"
	"<p>[ <a href=\"page:recentFiles\">${RECENT_PROJECTS_LINK}</a> ] "
	"[ <a href=\"page:demoFiles\">${DEMO_CASES_LINK}</a> ] "
	"[ <a href=\"page:templateFiles\">${TEMPLATES_LINK}</a> ]\n"
	"<p>\n"
	"<hr>\n"
	"${RECENT_PROJECT_FILELIST}\n"
	"</td>\n"
	"<td width=\"30\">&nbsp;</td>\n"
	"<td width=\"20%\">${SIDE_BAR}</td>\n"
	"</tr>\n"
	"</table>\n"
	"</body>\n"
	"</html>\n";

/*! One listed project file. ${PROJECT_LINK} is the percent-encoded path of the link target,
	${PROJECT_FULL_PATH} the path as text.
*/
const char * const ENTRY_TEMPLATE =
	"<table border=\"0\" cellspacing=\"2\" cellpadding=\"0\">\n"
	"<tr valign=\"middle\"><th rowspan=\"3\" width=\"${THUMBNAILSIZE}\">${IMG_FILENAME}</th>"
	"<th align=\"left\">${PROJECT_FILENAME}</th></tr>\n"
	"<tr valign=\"middle\"><td align=\"left\"><a href=\"h6project:${PROJECT_LINK}\">${PROJECT_FULL_PATH}</a></td></tr>\n"
	"<tr valign=\"top\"><td align=\"justify\">${PROJECT_DESCRIPTION}</td></tr>\n"
	"</table>\n"
	"<br>\n"
	"\n";

/*! The descriptions of the shipped examples (the comments of their project files), marked so
	that the translation files hold them: the examples list shows an example's comment in the
	program's language where a translation of it exists. A test compares them with the examples.
*/
const char * const EXAMPLE_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrWelcomeScreen", "Example wall: coarse grid with one element per layer (HygrionDiscretiser refines "
					  "it); a year of heat and moisture under a synthetic climate (climate/generate_synthetic_year.py)"),
	QT_TRANSLATE_NOOP("HyrWelcomeScreen", "Example: a solid masonry wall insulated from the inside with capillary active "
					  "calcium silicate, on the De Bilt climate of 2000 (measured rain and radiation) with driving rain on "
					  "its west face, three years; the four assessments (moisture accumulation of the wall and of each "
					  "layer, mould at the inner surface, frost)."),
	QT_TRANSLATE_NOOP("HyrWelcomeScreen", "Example: a vapour-open timber-frame wall with wood fibre insulation on the "
					  "Chicago O'Hare climate of 2017 (cold winters), three years; moisture accumulation and mould at the "
					  "inner surface."),
	QT_TRANSLATE_NOOP("HyrWelcomeScreen", "Example: the outer corner of the masonry wall with interior insulation "
					  "(example InteriorInsulation_DeBilt) in 2D, the legs facing west and south, on the De Bilt climate of "
					  "2000 with driving rain, one year; the inner corner is the coldest and dampest place of the inner "
					  "surface."),
	QT_TRANSLATE_NOOP("HyrWelcomeScreen", "Validation case HAMSTAD benchmark 3 (Hagentoft et al. 2004): air flow through a "
					  "lightweight wall, 100 days. The benchmark publishes its reference solutions as curves: the "
					  "validation script of the sources (scripts/validate) prints the moisture content, the temperature in "
					  "the middle and the air flux over time, and the closure of the moisture balance."),
	QT_TRANSLATE_NOOP("HyrWelcomeScreen", "Validation case HAMSTAD benchmark 5 (Hagentoft et al. 2004): capillary active "
					  "inside insulation of a brick wall, 150 days. The benchmark publishes its reference solutions as "
					  "curves: the validation script of the sources (scripts/validate) prints the moisture content of the "
					  "three layers and the closure of the moisture balance."),
	QT_TRANSLATE_NOOP("HyrWelcomeScreen", "Validation case EN 15026:2007 Annex A: moisture uptake of a semi-infinite column "
					  "of the benchmark material, one year. The validation script of the sources (scripts/validate) "
					  "compares the moisture and temperature profiles after 7, 30 and 365 days with the bands of the "
					  "standard.")
};

/*! Replaces every "${NAME}" of the template whose name is in 'values' in one pass: text that a
	value brings in is never searched for placeholders again.
*/
QString fillPlaceholders(const QString & templateText, const QMap<QString, QString> & values) {
	// Twice the template length is only a starting capacity; the result still grows when the
	// values are longer.
	QString result;
	result.reserve(templateText.size() * 2);
	int pos = 0;
	while (pos < templateText.size()) {
		const int start = templateText.indexOf("${", pos);
		if (start < 0)
			break;
		// A "${" without a closing brace ends the search, and the remaining text is copied
		// unchanged after the loop.
		const int end = templateText.indexOf('}', start + 2);
		if (end < 0)
			break;
		const QString name = templateText.mid(start + 2, end - start - 2);
		const auto it = values.constFind(name);
		if (it == values.constEnd()) {
			// An unknown name stays in the text. Only the part up to and including "${" is copied
			// and the scan resumes right behind it, not behind the brace: in "${A ${B}" the first
			// name read is "A ${B", which is unknown, and the next round still finds "${B}".
			result += templateText.mid(pos, start + 2 - pos);
			pos = start + 2;
			continue;
		}
		result += templateText.mid(pos, start - pos);
		result += it.value();
		pos = end + 1;
	}
	result += templateText.mid(pos);
	return result;
}

/*! The project information texts of a project file; all empty when the file cannot be read. */
struct ProjectInfoTexts {
	// Both dates keep the text of the file; shownDate() formats them when an entry is built.
	QString	m_created;
	QString	m_lastEdited;
	QString	m_comment;
};

// Opens and reads the project file on each call. Both list builders call it per listed file, so
// every regeneration of the page reads the shown files again.
ProjectInfoTexts readProjectInfo(const QString & path) {
	HYGRION::Project project;
	try {
		project.readXML(path.toUtf8().toStdString(), true);
	}
	catch (KOR::Exception &) {
		// only shown, never used: an unreadable file has no description
		project = HYGRION::Project();
	}
	catch (std::exception &) {
		// Assigning a fresh project drops fields that were filled before the exception, so an
		// entry never shows half of a damaged file's information.
		project = HYGRION::Project();
	}
	ProjectInfoTexts texts;
	texts.m_created = QString::fromStdString(project.m_created);
	texts.m_lastEdited = QString::fromStdString(project.m_lastEdited);
	texts.m_comment = QString::fromStdString(project.m_comment);
	return texts;
}

/*! A date of the project information as the user reads it: the file stores dates in Qt's text
	format, which has English day and month names ("Wed Dec 30 22:11:06 2026"); such a date is
	shown in the short date and time format of the program's language. Any other text (older
	files, dates written by hand) is shown as it stands, "---" when empty.
*/
QString shownDate(const QString & stored) {
	if (stored.isEmpty())
		return QString("---");
	// simplified() reduces line breaks and repeated blanks to single blanks before parsing. If
	// parsing fails, the caller gets the stored text itself, not the simplified one.
	const QDateTime dateTime = QDateTime::fromString(stored.simplified(), Qt::TextDate);
	if (!dateTime.isValid())
		return stored;
	return QLocale().toString(dateTime, QLocale::ShortFormat);
}

/*! The thumbnail linked to the project: a click opens it as a project. */
QString thumbnailLink(const QString & projectPath, const QString & imagePath) {
	// The path is made absolute for the file URL and percent-encoded. Escaping is still needed on
	// top, because "&" is legal in a URL path: "a&b.png" becomes "a&amp;b.png" in the attribute.
	// The href needs no escaping, since projectLink() leaves no HTML special characters in the
	// path.
	const QString source = QUrl::fromLocalFile(QFileInfo(imagePath).absoluteFilePath()).toString(QUrl::FullyEncoded);
	return "<a href=\"" + HyrWelcomeScreen::projectLink("h6project:", projectPath) + "\"><img src=\""
		+ source.toHtmlEscaped() + "\"></a>&nbsp;";
}

/*! The comment of a shipped example in the program's language, where its text is one of
	EXAMPLE_DESCRIPTIONS; any other comment as it stands.
*/
QString exampleDescription(const QString & comment) {
	// The comparison covers the whole text byte by byte: a comment that differs from its entry by
	// one blank is shown untranslated. Without a matching translation, translate() returns the
	// description itself.
	const QByteArray text = comment.toUtf8();
	for (const char * description : EXAMPLE_DESCRIPTIONS)
		if (text == description)
			return QCoreApplication::translate("HyrWelcomeScreen", description);
	return comment;
}

/*! Heading of a list. */
QString listHeading(const QString & title) {
	return "<h1>" + title + "</h1><p>\n";
}

} // namespace


// Starts on the recent-projects list, with no news reply received yet. The network manager and the
// updater get this widget as parent and are deleted with it.
HyrWelcomeScreen::HyrWelcomeScreen(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrWelcomeScreen),
	m_networkManager(new QNetworkAccessManager(this)),
	m_autoUpdater(new QtVela::AutoUpdater(this)),
	m_pageType(0),
	m_newsReplyReceived(false)
{
	// Must come before the connections, as it creates the text browser. It also connects the
	// on_<object>_clicked slots by name, so renaming a tool button in the form without renaming
	// its slot breaks the connection without a compile error.
	m_ui->setupUi(this);
	connect(m_networkManager, &QNetworkAccessManager::finished, this, &HyrWelcomeScreen::downloadFinished);
	connect(m_ui->textBrowser, &QTextBrowser::anchorClicked, this, &HyrWelcomeScreen::onAnchorClicked);
	connect(m_autoUpdater, &QtVela::AutoUpdater::updateInfoRetrieved, this, &HyrWelcomeScreen::onUpdateInfoRetrieved);

	// Started after the connection to onUpdateInfoRetrieved() is in place, so that the result
	// cannot be missed.
	m_autoUpdater->checkForUpdateInfo(HyrSettings::instance().helpUrl(HyrSettings::URL_UPDATE_TYPE), HYR_LONG_VERSION,
									  false, QString());
}


HyrWelcomeScreen::~HyrWelcomeScreen() {
	// The form object is no QObject and has no parent, so it is deleted here; the widgets it
	// points to are children of this widget and go with it.
	delete m_ui;
}


// Encoding keeps "#" or "?" in a path from being read as the start of a fragment or query. With
// the scheme "h6project:", the path "/home/a b#1.h6p" gives "h6project:/home/a%20b%231.h6p". The
// encoded bytes are plain ASCII, so fromLatin1() loses nothing. onAnchorClicked() does the
// decoding.
QString HyrWelcomeScreen::projectLink(const QString & scheme, const QString & path) {
	return scheme + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}


void HyrWelcomeScreen::updateWelcomePage() {
	QString sideBar = "<p>&nbsp;<p><hr>";
	if (!m_updateInfo.isEmpty())
		sideBar += m_updateInfo;

	// The request returns at once; its reply reaches downloadFinished(), which calls this method
	// again. Regenerating the page before the first reply sends one more request each time, and
	// each reply is handled.
	if (!m_newsReplyReceived) {
		const QUrl newsUrl(HyrSettings::instance().helpUrl(HyrSettings::URL_NEWS_FILE));
		m_networkManager->get(QNetworkRequest(newsUrl));
	}

	// Three cases: stored text is shown; without text and reply the waiting note is shown; a reply
	// that left an empty text adds nothing.
	if (!m_newsContent.isEmpty())
		sideBar += m_newsContent;
	else if (!m_newsReplyReceived)
		sideBar += "<i>" + tr("Retrieving news content from ") + newsHost().toHtmlEscaped() + "</i>";

	QString list;
	switch (m_pageType) {
		case 0	: list = recentProjectsList(); break;
		case 2	: list = projectFilesList(false); break;
		default	: list = projectFilesList(true); break;
	}

	// The keys are the placeholder names without "${" and "}".
	QMap<QString, QString> values;
	values["SIDE_BAR"] = sideBar;
	values["RECENT_PROJECTS_LINK"] = tr("Recently opened projects");
	values["DEMO_CASES_LINK"] = tr("Examples/Validation cases");
	values["TEMPLATES_LINK"] = tr("Project templates");
	// The list is already filled in, and fillPlaceholders() does not search inserted values: a
	// project comment containing "${SIDE_BAR}" shows up literally.
	values["RECENT_PROJECT_FILELIST"] = list;
	m_pageHtml = fillPlaceholders(PAGE_TEMPLATE, values);
	m_ui->textBrowser->setHtml(m_pageHtml);
}


QString HyrWelcomeScreen::recentProjectsList() const {
	const HyrSettings & settings = HyrSettings::instance();
	QString list = listHeading(tr("Recently opened projects"));
	const QStringList & recent = settings.m_recentProjects;
	for (int i = 0; i < recent.size(); ++i) {
		const QString & path = recent[i];
		const QFileInfo info(path);
		QString description;
		if (info.exists()) {
			// The file is read only when it exists; a missing one gets the removal link instead of
			// dates and comment.
			const ProjectInfoTexts texts = readProjectInfo(path);
			const QString created = shownDate(texts.m_created);
			const QString lastEdited = shownDate(texts.m_lastEdited);
			// The three texts go into one arg() call, which replaces all markers at once. With
			// chained calls, a "%1" or "%2" inside an inserted text could be taken for a marker.
			description = tr("<i>Created: %1, Last modified: %2</i><br>%3")
				.arg(created.toHtmlEscaped(), lastEdited.toHtmlEscaped(), texts.m_comment);
		}
		else {
			// The link carries the position in the list, "h6remove:2" for the third entry.
			// Positions shift when an entry goes, so the page has to be regenerated after each
			// change of the list, or an old link would point at another project.
			description = tr("<i><font color=\"#800000\">Project not accessible</font></i> <a href=\"h6remove:%1\">Remove %2</a>")
				.arg(QString::number(i), info.fileName().toHtmlEscaped());
		}

		// The picture is found by file name without its folder: "/data/wall.h6p" looks for
		// "thumbs/wall.h6p.png" in the user data directory.
		const QString thumbnail = QtVela::Directories::userDataDir() + "/thumbs/" + info.fileName() + ".png";
		QMap<QString, QString> values;
		values["THUMBNAILSIZE"] = QString::number(settings.m_thumbNailSize + 8);
		values["IMG_FILENAME"] = QFileInfo::exists(thumbnail) ? thumbnailLink(path, thumbnail) : QString("&nbsp;");
		values["PROJECT_FILENAME"] = info.fileName().toHtmlEscaped();
		// The scheme is left empty because ENTRY_TEMPLATE already has "h6project:" in front of the
		// placeholder.
		values["PROJECT_LINK"] = projectLink(QString(), path);
		values["PROJECT_FULL_PATH"] = path.toHtmlEscaped();
		values["PROJECT_DESCRIPTION"] = description;
		list += fillPlaceholders(ENTRY_TEMPLATE, values);
	}
	return list;
}


QString HyrWelcomeScreen::projectFilesList(bool examples) const {
	const HyrSettings & settings = HyrSettings::instance();
	QString list = listHeading(examples ? tr("Examples/Validation cases") : tr("Project templates"));
	const QString directory = examples ? QtVela::Directories::databasesDir() + "/examples"
									   : QtVela::Directories::userDataDir() + "/DB_templates";
	QStringList files;
	HyrSettings::collectFiles(QDir(directory), files, QStringList() << (examples ? "h6p" : "h6pp"));

	QString entryTemplate = ENTRY_TEMPLATE;
	// Changes the scheme of the path link, so that onAnchorClicked() emits openExample() or
	// openTemplate(). It is done on the template before any value is filled in, so texts from
	// project files are not touched; the "$" ties the match to the placeholder.
	entryTemplate.replace("h6project:$", examples ? "h6example:$" : "h6template:$");
	for (const QString & path : files) {
		const QFileInfo info(path);
		const ProjectInfoTexts texts = readProjectInfo(path);

		QMap<QString, QString> values;
		// Examples show folder and file, as in "brick - wall.h6p". Templates show the name up to
		// its first dot: "wall.v2.h6pp" becomes "wall".
		values["PROJECT_FILENAME"] = examples ? (info.dir().dirName() + " - " + info.fileName()).toHtmlEscaped()
											  : info.baseName().toHtmlEscaped();
		values["PROJECT_LINK"] = projectLink(QString(), path);
		values["PROJECT_FULL_PATH"] = path.toHtmlEscaped();
		// an example is described in the program's language where its comment is translated
		values["PROJECT_DESCRIPTION"] = examples ? exampleDescription(texts.m_comment) : texts.m_comment;

		// the thumbnail lies beside the file: wall.h6p has wall.h6p.png
		const QString thumbnail = path + ".png";
		// A missing or undecodable picture gives a null image, and the entry then falls back to a
		// blank cell of the width from the settings.
		const QImage image(thumbnail);
		if (QFileInfo::exists(thumbnail) && !image.isNull()) {
			values["IMG_FILENAME"] = thumbnailLink(path, thumbnail);
			// The cell follows the picture's own width here, not the setting: a picture 200 pixels
			// wide gives 210.
			values["THUMBNAILSIZE"] = QString::number(image.width() + 10);
		}
		else {
			values["IMG_FILENAME"] = "&nbsp;";
			values["THUMBNAILSIZE"] = QString::number(settings.m_thumbNailSize + 8);
		}
		list += fillPlaceholders(entryTemplate, values);
	}
	return list;
}


QString HyrWelcomeScreen::newsHost() const {
	return QUrl(HyrSettings::instance().helpUrl(HyrSettings::URL_NEWS_FILE)).host();
}


void HyrWelcomeScreen::onAnchorClicked(QUrl link) {
	const char * const FUNC_ID = "[HyrWelcomeScreen::onAnchorClicked]";
	const QString text = link.toString();
	// the path of a project link travels percent-encoded: decoded from the encoded form, so that
	// "%", "#", blanks and letters beyond ASCII come back exactly as listed
	const QString encoded = link.toString(QUrl::FullyEncoded);
	// The prefix length counts characters of the encoded address. This works because the prefixes
	// are plain ASCII and have the same length in both forms: 10 for "h6project:" and
	// "h6example:", 11 for "h6template:".
	auto decodedAfter = [&encoded](int prefixLength) {
		return QUrl::fromPercentEncoding(encoded.mid(prefixLength).toUtf8());
	};

	if (text.startsWith("h6project:")) {
		emit openProject(decodedAfter(10));
	}
	else if (text.startsWith("h6example:")) {
		emit openExample(decodedAfter(10));
	}
	else if (text.startsWith("h6template:")) {
		emit openTemplate(decodedAfter(11));
	}
	else if (text.startsWith("h6remove:")) {
		bool ok = false;
		// toInt() returns 0 when it fails, so without the check of "ok" an address such as
		// "h6remove:x" would remove the first entry.
		const int index = text.mid(9).toInt(&ok, 10);
		QStringList & recent = HyrSettings::instance().m_recentProjects;
		if (ok && index >= 0 && index < recent.size())
			recent.removeAt(index);
		// The page is rebuilt and the signal sent even when the index was invalid and nothing was
		// removed. The rebuild comes first, so receivers of the signal find the page already
		// matching the list.
		updateWelcomePage();
		emit updateRecentList();
	}
	else if (text.startsWith("update:")) {
		emit softwareUpdateRequested();
	}
	else if (text.startsWith("page:")) {
		const QString page = text.mid(5);
		if (page == "recentFiles")
			m_pageType = 0;
		else if (page == "demoFiles")
			m_pageType = 1;
		else if (page == "templateFiles")
			m_pageType = 2;
		updateWelcomePage();
	}
	else {
		// the news text comes from outside: only web and mail links go to the desktop
		const QString scheme = link.scheme();
		if (scheme == "http" || scheme == "https" || scheme == "mailto")
			QDesktopServices::openUrl(link);
		else
			KOR::KOR_Message(tr("Link '%1' not opened.").arg(text).toStdString(), KOR::MSG_WARNING, FUNC_ID, -1);
	}
}


void HyrWelcomeScreen::on_toolButtonNewProject_clicked() {
	emit newProjectClicked();
}


void HyrWelcomeScreen::on_toolButtonOpenProject_clicked() {
	emit openProjectClicked();
}


void HyrWelcomeScreen::downloadFinished(QNetworkReply * reply) {
	// Set before anything else and for failures too: updateWelcomePage() below would otherwise
	// send a new request, whose reply would end up here again, without end.
	m_newsReplyReceived = true;
	if (reply->error() != QNetworkReply::NoError) {
		m_newsContent = "<i>" + tr("unable to download news content from ") + newsHost().toHtmlEscaped() + "</i>";
	}
	else {
		const QString body = QString::fromUtf8(reply->readAll());
		QString news = body;
		if (body.contains("[lang:")) {
			// Each part starts with a two-letter language and "]". "[lang:en]Hello[lang:de]Hallo"
			// splits into "en]Hello" and "de]Hallo"; mid(3) cuts off the marker, so "de" shows
			// "Hallo" and a language without a section shows "Hello".
			const QStringList parts = body.split("[lang:", Qt::SkipEmptyParts);
			// A text made up of the bare marker leaves no parts; first() must not be called then,
			// and the text stays whole.
			if (!parts.isEmpty()) {
				const QString langId = QtVela::LanguageHandler::langId();
				news = parts.first().mid(3);
				for (const QString & part : parts) {
					const QString partLang = part.size() < 3 ? part : part.left(2);
					if (partLang == langId) {
						news = part.mid(3);
						break;
					}
				}
			}
		}
		m_newsContent = news;
	}
	// The manager leaves its replies to the receiver. Deletion waits for the event loop because
	// the reply's own finished handling is still running at this point.
	reply->deleteLater();
	updateWelcomePage();
}


void HyrWelcomeScreen::on_toolButtonImportProject_clicked() {
	emit importH5ProjectClicked();
}


void HyrWelcomeScreen::onUpdateInfoRetrieved(int code, QString newVersion) {
	const char * const FUNC_ID = "[HyrWelcomeScreen::onUpdateInfoRetrieved]";
	// Any other code means no usable version: the page is rebuilt and the notice stays as it was.
	if (code != 0) {
		updateWelcomePage();
		return;
	}
	bool newer = false;
	try {
		// An exception leaves "newer" at false, so a malformed version is reported, builds no
		// notice, and the page is still regenerated below.
		newer = KOR::Version::lesserVersionNumber(HYR_LONG_VERSION, newVersion.toStdString());
	}
	catch (KOR::Exception &) {
		KOR::KOR_Message(tr("Invalid version '%1' in update information.").arg(newVersion).toStdString(),
						 KOR::MSG_WARNING, FUNC_ID, -1);
	}
	if (newer) {
		// Assigned, not appended, so a further result replaces the notice instead of adding a
		// second one.
		m_updateInfo = tr("<h1><font style=\"color:#a02020\">An update is available!</font></h1><p>");
		m_updateInfo += tr("Current version: <b>%1</b><br>").arg(QString(HYR_LONG_VERSION));
		// The version comes from the network and is escaped before it enters the HTML. The
		// "update:" link returns to onAnchorClicked(), which emits softwareUpdateRequested().
		m_updateInfo += tr("New Version: <b><font style=\"color:#800000\">%1</font></b></p><p><a href=\"update:\">Download update</a>")
			.arg(newVersion.toHtmlEscaped());
		m_updateInfo += "</p><hr>";
	}
	updateWelcomePage();
}
