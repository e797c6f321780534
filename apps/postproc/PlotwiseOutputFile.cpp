/*
 * Reads the header and rows of one solver output file and derives from them what the charts and
 * the file list show: kind, places, captions, units and materials. readHeader() comes first; it
 * resolves the value numbers through a PlotwiseGeometryCache, which reads a geometry file once for
 * the output files that share it. loadData() then finds the finished rows, and row(), column() and
 * extremes() fetch values from them. Errors in the file end as status, note and details instead of
 * leaving these two reading methods as exceptions. The remaining methods turn the stored values
 * into texts in the user's language.
 */
#include "PlotwiseOutputFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>

#include <HYGRION_Project.h>

#include <MM_Material.h>

#include "PlotwiseFormat.h"

namespace {

/*! The descriptions the solver composes for the summation quantities of each balance equation,
	which the main program's texts do not hold: translated in the context of this class.
*/
const char * const SUMMATION_QUANTITIES[] = {
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation flux for balance equation Heat"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation flux for balance equation Moisture"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation flux for balance equation Air"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation flux for balance equation Salt"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation flux for balance equation PollutantSolid"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation source for balance equation Heat"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation source for balance equation Moisture"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation source for balance equation Air"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation source for balance equation Salt"),
	QT_TRANSLATE_NOOP("PlotwiseOutputFile", "Summation source for balance equation PollutantEmission")
};

// KOR takes 8-bit paths, so the name goes through the encoding Qt itself uses for file names; a
// plain toStdString() would give UTF-8 whatever the system uses.
KOR::Path osPath(const QString & path) {
	return KOR::Path(QFile::encodeName(path).toStdString());
}

/*! The messages of an exception, innermost first; the innermost alone as 'first'. */
QString messages(const std::exception & ex, QString & first) {
	// Only a KOR::Exception carries a list of messages; blank ones are dropped, so that 'first' is
	// a text the user can read.
	QStringList lines;
	if (const KOR::Exception * k = dynamic_cast<const KOR::Exception *>(&ex)) {
		for (const KOR::Exception::MsgInfo & m : k->messages()) {
			const QString text = QString::fromStdString(m.m_what).trimmed();
			if (!text.isEmpty())
				lines << text;
		}
	}
	// This fallback also guarantees one entry, which front() below needs.
	if (lines.isEmpty())
		lines << QString::fromStdString(ex.what()).trimmed();
	first = lines.front();
	return lines.join('\n');
}

} // namespace


// The project file may be empty. It is not opened here but when a material name first needs it, in
// projectMaterials().
PlotwiseGeometryCache::PlotwiseGeometryCache(const QString & projectFile) :
	m_projectFile(projectFile)
{
}


// The returned reference points into the map, whose entries stay in place when others are added.
// An entry holds either a geometry with its material names or an error text. Failures are stored
// like successes, so ten output files beside one missing geometry file cost one attempt.
const PlotwiseGeometryCache::Entry & PlotwiseGeometryCache::geometry(const QString & path) {
	std::map<QString, Entry>::iterator it = m_entries.find(path);
	if (it != m_entries.end())
		return it->second;
	Entry entry;
	if (!QFileInfo(path).isFile()) {
		entry.m_error = PlotwiseOutputFile::tr("The geometry file '%1' is missing.").arg(QFileInfo(path).fileName());
	}
	else {
		try {
			std::shared_ptr<RESFILE::GeoFile> geo = std::make_shared<RESFILE::GeoFile>();
			geo->read(osPath(path), nullptr);
			// Assigned after read() has succeeded: a geometry read halfway leaves the entry
			// without one, and the handler below sets the error.
			entry.m_geometry = geo;
		}
		catch (std::exception & ex) {
			QString first;
			messages(ex, first);
			entry.m_error = PlotwiseOutputFile::tr("The geometry file '%1' cannot be read: %2").arg(QFileInfo(path).fileName(), first);
		}
	}
	if (entry.m_geometry) {
		// One name per row of the material table, in its order, because
		// PlotwiseOutputFile::materialName() looks them up by the material index of an element.
		std::shared_ptr<std::vector<QString> > names = std::make_shared<std::vector<QString> >();
		const std::vector<RESFILE::GeoFile::Material> & materials = entry.m_geometry->m_materials;
		for (std::size_t m = 0; m < materials.size(); ++m)
			names->push_back(materialName(materials[m].name, materials[m].ID, m));
		entry.m_materialNames = names;
	}
	return m_entries.emplace(path, entry).first->second;
}


// Goes from the cheapest source to the dearest: a name that holds languages itself, then the
// written name when the program runs in English, then the project's material files. Whenever these
// give no clear answer, the name as written is returned.
QString PlotwiseGeometryCache::materialName(const std::string & name, unsigned int id, std::size_t row) {
	// the text form of the geometry file ends each name with a blank
	const std::string written = KOR::trim_copy(name);
	const std::string & language = KOR::MultiLanguageString::m_language;
	const KOR::MultiLanguageString texts(written);
	if (!texts.languages().empty())
		return QString::fromStdString(KOR::trim_copy(texts.string(language, "en")));
	// the solver writes the English name (else the one of no language): the project's
	// material files know the others
	if (language == "en")
		return QString::fromStdString(written);
	const ProjectMaterials & project = projectMaterials();
	// The number alone is not enough to take over a name: the English name must match the written
	// one as well, and the material must have a name in the language asked for.
	const auto confirms = [&](const ProjectMaterial & m) {
		return m.m_read && m.m_id == id && m.m_name.hasLanguage(language)
			&& KOR::trim_copy(m.m_name.string("en", std::string())) == written;
	};
	const auto shown = [&](const ProjectMaterial & m) {
		return QString::fromStdString(KOR::trim_copy(m.m_name.string(language, false)));
	};
	// the material of the geometry's row (the solver's table holds the used materials in the
	// order of their first assignment)
	if (row < project.m_used.size() && confirms(project.m_used[row]))
		return shown(project.m_used[row]);
	// else any of the project's materials of that number and English name, when they agree
	QString found;
	for (const ProjectMaterial & m : project.m_all) {
		if (!confirms(m))
			continue;
		// Two candidates with different translations leave the choice open. With "Ziegel" and
		// "Backstein" both confirmed for one number and English name, the written name is shown;
		// two equal translations count as one.
		if (!found.isEmpty() && shown(m) != found)
			return QString::fromStdString(written);
		found = shown(m);
	}
	return found.isEmpty() ? QString::fromStdString(written) : found;
}


// Reads the project at most once and keeps the result, m_all in the order of the project's
// references and m_used in the order of extractUsedMaterials().
const PlotwiseGeometryCache::ProjectMaterials & PlotwiseGeometryCache::projectMaterials() {
	if (m_projectRead)
		return m_projectMaterials;
	// Set before the attempt, so that a missing or unreadable project is not tried again for the
	// next material.
	m_projectRead = true;
	if (m_projectFile.isEmpty() || !QFileInfo(m_projectFile).isFile())
		return m_projectMaterials;
	try {
		HYGRION::Project project;
		// as the solver reads it: the placeholders of the run, replaced by those of the file,
		// the databases of a moved installation found in this one
		const KOR::Path installDir = osPath(QCoreApplication::applicationDirPath());
		// Set before readXML(), and needed again below, where the file names of the materials have
		// their placeholders replaced.
		project.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = osPath(QFileInfo(m_projectFile).absolutePath());
		project.m_placeholders[KOR::PLACEHOLDER_INSTALL_DIR] = installDir;
		project.readXML(QFile::encodeName(m_projectFile).toStdString(), false);
		HYGRION::Project::resolveMovedDatabases(project.m_placeholders, installDir, "[PlotwiseGeometryCache]");
		// Has its own handler, so that one unreadable material file does not cost the names of the
		// others. m_read is set last and stays unset when the file fails, which makes
		// materialName() pass it over.
		const auto read = [&project](const HYGRION::MaterialReference & reference) {
			ProjectMaterial material;
			try {
				MM::Material file;
				file.read(reference.m_filename.withReplacedPlaceholders(project.m_placeholders));
				material.m_id = file.m_id;
				material.m_name = file.m_identification.m_name;
				material.m_read = true;
			}
			catch (std::exception &) {
				// a material file that does not read confirms no name
			}
			return material;
		};
		for (const HYGRION::MaterialReference & reference : project.m_materials.m_materialReferences)
			m_projectMaterials.m_all.push_back(read(reference));
		// A used material is looked up by its display name among the references already read;
		// index i fits both lists, as m_all was filled from 'all' one by one. Only a material not
		// found there is read from its file here.
		for (const HYGRION::MaterialReference & reference : project.extractUsedMaterials(true)) {
			const std::vector<HYGRION::MaterialReference> & all = project.m_materials.m_materialReferences;
			std::size_t i = 0;
			while (i < all.size() && all[i].m_displayName != reference.m_displayName)
				++i;
			m_projectMaterials.m_used.push_back(i < all.size() ? m_projectMaterials.m_all[i] : read(reference));
		}
	}
	catch (std::exception &) {
		// a project that does not read (any more) names nothing: the geometry's names stay
		m_projectMaterials = ProjectMaterials();
	}
	return m_projectMaterials;
}


// Opens nothing. The path is made absolute, so that a later change of the working directory does
// not lead to another file.
PlotwiseOutputFile::PlotwiseOutputFile(const QString & path) :
	m_path(QFileInfo(path).absoluteFilePath()),
	m_name(QFileInfo(path).fileName())
{
}


// Drops everything that came from the rows but leaves the header fields and m_headerRead alone, so
// that the list can still describe the file and a later loadData() can try again.
void PlotwiseOutputFile::fail(const std::exception & ex) {
	m_status = Unreadable;
	m_details = messages(ex, m_note);
	m_loaded = false;
	m_columns.clear();
	m_extremesRead = false;
	if (m_stream.is_open())
		m_stream.close();
}


// Raises Readable to ReadableWithNote and leaves Unreadable as it is; callers therefore set the
// status to Readable before they add notes. Several notes are joined line by line.
void PlotwiseOutputFile::addNote(const QString & text) {
	if (m_status == Readable)
		m_status = ReadableWithNote;
	m_note = m_note.isEmpty() ? text : m_note + "\n" + text;
	m_details = m_note;
}


// Starts from nothing on each call, as the object may hold the state of an earlier reading.
// Positions, captions, geometry and columns must go together: a column kept from the old file
// would be served for the new one.
void PlotwiseOutputFile::readHeader(PlotwiseGeometryCache & geometries) {
	m_status = Unreadable;
	m_note.clear();
	m_details.clear();
	m_headerNote.clear();
	m_loaded = false;
	m_columns.clear();
	m_extremesRead = false;
	m_positions.clear();
	m_referenceCaptions.clear();
	m_integralPer.clear();
	m_geometry.reset();
	m_materialNames.reset();
	if (m_stream.is_open())
		m_stream.close();
	m_headerRead = false;
	const QFileInfo info(m_path);
	// Taken before reading: when the solver appends while the header is read, the stored size is
	// the older one and unchanged() reports a change at the next look.
	m_headerSize = info.size();
	m_headerModified = info.lastModified();
	m_file.reset(new RESFILE::ResFile);
	try {
		m_file->read(osPath(m_path), true, nullptr);
		// the solver writes every header whole: one without the kinds of output and values, or
		// without values, was cut short
		if (m_file->m_type == RESFILE::ResFile::UNDEFINED_TYPE
			|| m_file->m_spaceType == RESFILE::ResFile::UNDEFINED_SPACE_TYPE
			|| m_file->m_timeType == RESFILE::ResFile::UNDEFINED_TIME_TYPE)
		{
			throw KOR::Exception(tr("The header is incomplete: it lacks the type, space type or time type (the file "
									"may be cut short).").toStdString(), "[PlotwiseOutputFile::readHeader]");
		}
		if (m_file->m_nValues == 0)
			throw KOR::Exception(tr("The header names no values per time point (the file may be cut short).")
								 .toStdString(), "[PlotwiseOutputFile::readHeader]");
		// Must come before takeHeader(), whose notes change the status only when it is Readable.
		m_status = Readable;
		takeHeader(geometries);
		m_headerRead = true;
		// Stored before checkLastRow() on purpose. loadData() starts its notes from this text and
		// checks the last row anew; otherwise a row finished meanwhile would still be reported as
		// incomplete.
		m_headerNote = m_note;
		checkLastRow();
	}
	catch (std::exception & ex) {
		fail(ex);
	}
}


bool PlotwiseOutputFile::unchanged() const {
	const QFileInfo info(m_path);
	// The test for existence is needed because QFileInfo gives size 0 for a missing file, which
	// could equal a stored 0. A negative stored size counts as changed.
	return m_headerSize >= 0 && info.exists() && info.size() == m_headerSize && info.lastModified() == m_headerModified;
}


// Copies the header and decides the kind. It starts as TimeSeries and becomes a profile or field
// only when every value has found its place in the geometry; each early return below leaves the
// time series, which needs no places.
void PlotwiseOutputFile::takeHeader(PlotwiseGeometryCache & geometries) {
	RESFILE::ResFile & f = *m_file;
	m_type = f.m_type;
	m_quantity = QString::fromStdString(f.m_quantity);
	m_quantityKeyword = QString::fromStdString(f.m_quantityKeyword);
	m_valueUnit = QString::fromStdString(f.m_valueUnit);
	m_timeUnit = QString::fromStdString(f.m_timeUnit);
	m_spaceType = f.m_spaceType;
	m_timeType = f.m_timeType;
	m_startYear = f.m_startYear;
	m_valueCount = f.m_nValues;
	m_kind = TimeSeries;

	// A reference file names its values in the quantity itself: "Inside|Outside" gives the
	// captions of positions 0 and 1. No geometry is looked up for it.
	if (m_type == RESFILE::ResFile::REFERENCE) {
		std::vector<std::string> pieces;
		KOR::explode(f.m_quantity, pieces, '|', false);
		for (const std::string & piece : pieces) {
			const QString caption = QString::fromStdString(piece).trimmed();
			if (!caption.isEmpty())
				m_referenceCaptions.push_back(caption);
		}
		return;
	}
	// the geometry file names the places of the elements or sides, and the kind of construction
	const QString geoPath = QDir::cleanPath(QFileInfo(m_path).absoluteDir()
											.absoluteFilePath(QString::fromStdString(f.m_geoFileName.str())));
	if (m_spaceType == RESFILE::ResFile::SPACE_INTEGRAL) {
		// a time series: without geometry only its unit stays the file's
		const PlotwiseGeometryCache::Entry & geo = geometries.geometry(geoPath);
		// The construction type tells what the integral refers to: 0 gives "m2", 1 gives "m", and
		// another value adds nothing. shownUnit() appends it to the unit of the file.
		if (geo.m_geometry)
			m_integralPer = geo.m_geometry->m_grid.constructionType == 0
				? "m2" : (geo.m_geometry->m_grid.constructionType == 1 ? "m" : "");
		return;
	}
	// One value that belongs to no single element or side has no place to look up, so a missing
	// geometry file is not worth a note here.
	if (m_valueCount <= 1 && m_spaceType != RESFILE::ResFile::SPACE_SINGLE)
		return;
	const PlotwiseGeometryCache::Entry & geo = geometries.geometry(geoPath);
	if (!geo.m_geometry) {
		addNote(geo.m_error + " " + tr("Only time series can be drawn."));
		return;
	}
	const RESFILE::GeoFile & g = *geo.m_geometry;
	// The numbers of a flux file count sides, those of the others count elements; the same number
	// means different places in the two tables.
	const bool sides = m_type == RESFILE::ResFile::FLUX;
	const std::size_t tableSize = sides ? g.m_sides.size() : g.m_elements.size();
	std::vector<Position> positions;
	positions.reserve(f.m_nums.size());
	for (unsigned int n : f.m_nums) {
		// One number outside the table discards the places of the whole file: with 100 entries the
		// last valid number is 99. The positions are collected in a local vector, so nothing half
		// filled remains.
		if (n >= tableSize) {
			addNote(tr("Number %1 lies outside the geometry file's table of %2 entries. Only time series can "
					   "be drawn.").arg(n).arg(static_cast<qulonglong>(tableSize)));
			return;
		}
		Position p;
		p.m_number = n;
		if (sides) {
			const RESFILE::GeoFile::Side & s = g.m_sides[n];
			p.m_index[0] = s.i; p.m_index[1] = s.j; p.m_index[2] = s.k;
			p.m_coordinate[0] = s.x; p.m_coordinate[1] = s.y; p.m_coordinate[2] = s.z;
		}
		else {
			const RESFILE::GeoFile::Element & e = g.m_elements[n];
			p.m_index[0] = e.i; p.m_index[1] = e.j; p.m_index[2] = e.k;
			p.m_coordinate[0] = e.x; p.m_coordinate[1] = e.y; p.m_coordinate[2] = e.z;
		}
		positions.push_back(p);
	}
	// Keeps the rule that m_positions is either empty or has one entry per value of a row; the
	// captions and charts index both with the same position.
	if (positions.empty() || positions.size() != m_valueCount)
		return;
	// The range of grid indices per direction, from which varyingDirections() tells the directions
	// in which the values spread.
	for (int d = 0; d < 3; ++d) {
		m_indexMin[d] = m_indexMax[d] = positions.front().m_index[d];
		for (const Position & p : positions) {
			m_indexMin[d] = std::min(m_indexMin[d], p.m_index[d]);
			m_indexMax[d] = std::max(m_indexMax[d], p.m_index[d]);
		}
	}
	// Has to precede the switch, since varyingDirections() returns nothing while m_positions is
	// empty.
	m_positions.swap(positions);
	m_geometry = geo.m_geometry;
	m_materialNames = geo.m_materialNames;
	// Indices i = 0..9 with j = 4 and k = 0 throughout vary in one direction and make a profile;
	// if j varies too, it is a 2D field. A single place varies in none and stays a time series.
	switch (varyingDirections().size()) {
		case 1 : m_kind = Profile; break;
		case 2 : m_kind = Field2D; break;
		case 3 : m_kind = Field3D; break;
		default : m_kind = TimeSeries; break;
	}
}


// Adds a note and no more, so the rows before the unfinished one remain usable.
void PlotwiseOutputFile::checkLastRow() {
	std::string time;
	if (m_file->endsInsideRow(m_file->m_filename, time)) {
		addNote(tr("The file ends inside the row at time %1; that row is left out (the solver may still be writing "
				   "the file, or it was cut short).").arg(QString::fromStdString(time)));
	}
}


// Needs a header read before. Without 'force' it returns at once while size and modification time
// are those of the last loading; rows appended by the solver change them and lead to a new
// reading. References from column() and the contents behind extremes() do not outlive such a
// reading.
bool PlotwiseOutputFile::loadData(bool force) {
	if (!m_file)
		return false;
	const QFileInfo info(m_path);
	if (m_loaded && !force && info.size() == m_loadedSize && info.lastModified() == m_loadedModified)
		return true;
	if (!m_headerRead)
		return false;
	m_loaded = false;
	m_columns.clear();
	m_extremesRead = false;
	// row() reads through this stream; closing it keeps later rows from being fetched through one
	// opened on the earlier contents.
	if (m_stream.is_open())
		m_stream.close();
	try {
		// the rows the solver has finished; one it is writing now is left out
		m_file->readRowPositions(osPath(m_path), nullptr, RESFILE::ResFile::SKIP_INCOMPLETE_ROW);
		// Kind, positions and captions stem from the header read earlier. With another number of
		// values per row, column() and extremes() would index the row buffer by a count that no
		// longer fits.
		if (m_file->m_type != m_type || m_file->m_nValues != m_valueCount)
			throw KOR::Exception(tr("The file was written anew with another header; reload the list.").toStdString(),
								 "[PlotwiseOutputFile::loadData]");
		// Status and notes are built anew, as an earlier failure or a row since completed may have
		// left others. The header's note comes first, then that on the last row.
		m_status = Readable;
		m_note.clear();
		m_details.clear();
		if (!m_headerNote.isEmpty())
			addNote(m_headerNote);
		checkLastRow();
		m_loadedSize = info.size();
		m_loadedModified = info.lastModified();
		m_loaded = true;
	}
	catch (std::exception & ex) {
		fail(ex);
		// the header stays known for the list
	}
	return m_loaded;
}


// Returns a reference, hence the static empty vector for a file without data; callers can loop
// over it without asking whether the file is loaded.
const std::vector<double> & PlotwiseOutputFile::timePoints() const {
	static const std::vector<double> none;
	return m_loaded ? m_file->m_timepoints : none;
}


// 'i' counts the entries of timePoints(). Calling this before a successful loadData() is an error
// of the caller and throws.
void PlotwiseOutputFile::row(unsigned int i, std::vector<double> & values) {
	if (!m_loaded)
		throw KOR::Exception("No data read.", "[PlotwiseOutputFile::row]");
	m_file->fetchRow(i, values, m_stream);
}


// The values of one position over time. The first request goes through all rows, later ones are
// served from m_columns until the data are read again. Without loaded data the result is an empty
// column; a position outside the row throws.
const std::vector<double> & PlotwiseOutputFile::column(unsigned int position) {
	std::map<unsigned int, std::vector<double> >::iterator it = m_columns.find(position);
	if (it != m_columns.end())
		return it->second;
	if (position >= m_valueCount)
		throw KOR::Exception(KOR::FormatString("Position %1 out of range.").arg(position), "[PlotwiseOutputFile::column]");
	const std::vector<double> & times = timePoints();
	std::vector<double> values(times.size());
	for (std::size_t i = 0; i < times.size(); ++i) {
		row(static_cast<unsigned int>(i), m_rowBuffer);
		values[i] = m_rowBuffer[position];
	}
	return m_columns.emplace(position, std::move(values)).first->second;
}


// Finds the smallest and largest value of each position over all times in one pass and keeps them
// until the next reading. The pointers lead to members of this object, so the caller must not free
// them.
void PlotwiseOutputFile::extremes(const std::vector<double> *& minima, const std::vector<double> *& maxima) {
	if (!m_extremesRead) {
		const double NaN = std::numeric_limits<double>::quiet_NaN();
		// NaN stands for "no number yet". A position whose values are all NaN, or a file without
		// rows, keeps it in the result.
		m_minima.assign(m_valueCount, NaN);
		m_maxima.assign(m_valueCount, NaN);
		const std::vector<double> & times = timePoints();
		for (std::size_t i = 0; i < times.size(); ++i) {
			row(static_cast<unsigned int>(i), m_rowBuffer);
			for (unsigned int p = 0; p < m_valueCount; ++p) {
				const double v = m_rowBuffer[p];
				// a NaN minimum takes the first number
				if (!(v >= m_minima[p]))
					m_minima[p] = std::isnan(v) ? m_minima[p] : v;
				if (!(v <= m_maxima[p]))
					m_maxima[p] = std::isnan(v) ? m_maxima[p] : v;
			}
		}
		m_extremesRead = true;
	}
	minima = &m_minima;
	maxima = &m_maxima;
}


// Gives 0 for x, 1 for y and 2 for z, in rising order. The stored index ranges are valid only
// together with positions, hence the check for an empty list first.
std::vector<int> PlotwiseOutputFile::varyingDirections() const {
	std::vector<int> directions;
	if (m_positions.empty())
		return directions;
	for (int d = 0; d < 3; ++d) {
		if (m_indexMin[d] != m_indexMax[d])
			directions.push_back(d);
	}
	return directions;
}


// The caption in the C locale, with a point as decimal sign whatever the user's language;
// shownPositionCaption() is the counterpart for the screen.
QString PlotwiseOutputFile::positionCaption(unsigned int p) const {
	return positionCaption(p, QLocale::c());
}


// Tries the captions of a reference file, then the place in the geometry, then a plain count. The
// number of an element is shown as the file holds it, while the count starts at one: position 0
// without a place becomes "Value 1".
QString PlotwiseOutputFile::positionCaption(unsigned int p, const QLocale & locale) const {
	if (p < m_referenceCaptions.size())
		return m_referenceCaptions[p];
	if (p < m_positions.size()) {
		std::vector<int> directions = varyingDirections();
		// A single place varies in no direction; x is named then, so that the brackets are not
		// empty.
		if (directions.empty())
			directions.push_back(0);
		const QString what = m_type == RESFILE::ResFile::FLUX ? tr("Side %1 (%2)") : tr("Element %1 (%2)");
		return what.arg(m_positions[p].m_number).arg(coordinatesText(m_positions[p], directions, locale));
	}
	return tr("Value %1").arg(p + 1);
}


QString PlotwiseOutputFile::coordinatesText(const Position & pos, const std::vector<int> & directions,
											const QLocale & locale)
{
	const char * const axes[3] = { "x", "y", "z" };
	QStringList coordinates;
	for (int d : directions)
		coordinates << QString("%1 = %2 m").arg(axes[d], locale.toString(pos.m_coordinate[d], 'g', 6));
	return coordinates.join(", ");
}


// Unlike positionCaption(), it takes the directions from the caller and returns an empty text for
// a position without a place.
QString PlotwiseOutputFile::cellCaption(unsigned int p, const std::vector<int> & directions) const {
	if (p >= m_positions.size())
		return QString();
	const QString what = m_type == RESFILE::ResFile::FLUX ? tr("Side %1 at %2") : tr("Element %1 at %2");
	return what.arg(m_positions[p].m_number).arg(coordinatesText(m_positions[p], directions, QLocale()));
}


// Goes from the position to the element number, from there to its material index and then to the
// name. Flux files are left out because their numbers count sides, which this table does not hold.
QString PlotwiseOutputFile::materialName(unsigned int p) const {
	if (m_type == RESFILE::ResFile::FLUX || !m_geometry || p >= m_positions.size())
		return QString();
	const std::vector<RESFILE::GeoFile::Element> & elements = m_geometry->m_elements;
	const std::vector<RESFILE::GeoFile::Material> & materials = m_geometry->m_materials;
	const unsigned int n = m_positions[p].m_number;
	if (n >= elements.size() || elements[n].materialIndex >= materials.size())
		return QString();
	const unsigned int m = elements[n].materialIndex;
	// The translated names of the cache are preferred; the name in the geometry serves when there
	// is none for this index.
	if (m_materialNames && m < m_materialNames->size())
		return (*m_materialNames)[m];
	return QString::fromStdString(materials[m].name).trimmed();
}


// Returns the grid lines around the cells first to last, one more than there are cells, as the
// last cell needs its far border as well.
std::vector<double> PlotwiseOutputFile::cellBorders(int d, unsigned int first, unsigned int last) const {
	std::vector<double> result;
	if (!m_geometry || d < 0 || d > 2)
		return result;
	const RESFILE::GeoFile::Grid & grid = m_geometry->m_grid;
	const std::vector<double> & lines = d == 0 ? grid.xCoords : (d == 1 ? grid.yCoords : grid.zCoords);
	for (unsigned int g = first; g <= last + 1; ++g) {
		if (g < lines.size())
			result.push_back(lines[g]);
		else if (!result.empty())
			result.push_back(result.back() + (result.size() >= 2 ? result.back() - result[result.size() - 2] : 1.0));
		else
			result.push_back(static_cast<double>(g));
	}
	return result;
}


QString PlotwiseOutputFile::kindText() const {
	switch (m_kind) {
		case Profile :	return tr("Profile");
		case Field2D :	return tr("2D field");
		case Field3D :	return tr("3D field");
		default :		return tr("Time series");
	}
}


// Reference captions pass through the program's caption texts; the others differ from
// positionCaption(p) in using the user's number format.
QString PlotwiseOutputFile::shownPositionCaption(unsigned int p) const {
	if (p < m_referenceCaptions.size())
		return PlotwiseFormat::captionText(m_referenceCaptions[p]);
	return positionCaption(p, QLocale());
}


QString PlotwiseOutputFile::quantityName() const {
	// the descriptions of the model's quantities, translated with the main program's texts
	const QByteArray source = m_quantity.toUtf8();
	// translate() returns its source when there is no translation, so an equal text means "not
	// found" and the summation quantities are tried next.
	const QString translated = QCoreApplication::translate("KeywordListQt", source.constData());
	if (translated != m_quantity)
		return translated;
	for (const char * summation : SUMMATION_QUANTITIES) {
		if (source == summation)
			return QCoreApplication::translate("PlotwiseOutputFile", summation);
	}
	return m_quantity;
}


// In a reference file each piece between the '|' is a caption of its own and is translated singly;
// the joined text would match no entry.
QString PlotwiseOutputFile::shownQuantity() const {
	if (m_spaceType == RESFILE::ResFile::SPACE_INTEGRAL)
		return tr("%1, integral").arg(quantityName());
	if (m_type == RESFILE::ResFile::REFERENCE) {
		QStringList captions = m_quantity.split('|');
		for (QString & caption : captions)
			caption = PlotwiseFormat::captionText(caption);
		return captions.join('|');
	}
	return quantityName();
}


// Replaces only a name of exactly the form "keyword [file name]" by the translated quantity with
// the same file name; another name is returned as it is.
QString PlotwiseOutputFile::shownChartName(const QString & name) const {
	if (name == QString("%1 [%2]").arg(m_quantityKeyword, m_name))
		return QString("%1 [%2]").arg(shownQuantity(), m_name);
	return name;
}


// For an integral file with unit "W" and "m2" from takeHeader(), "W/m2" is what goes to
// unitText(). When the geometry could not be read, the unit of the file stands alone.
QString PlotwiseOutputFile::shownUnit() const {
	if (!m_integralPer.isEmpty())
		return PlotwiseFormat::unitText(m_valueUnit + "/" + m_integralPer);
	return PlotwiseFormat::unitText(m_valueUnit);
}
