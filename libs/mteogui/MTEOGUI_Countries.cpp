/*
 * Resolves country and province codes to names and continents, and English country names to German
 * ones, from two JSON resources. Both are read through jsonObject(), which turns a failure into an
 * empty object, so lookups then fall back to the caller's text, an empty name or C_Somewhere. The
 * free functions share one table built by countryTable() on first use, and the German map is
 * derived from its rows. A Countries object constructed elsewhere parses its own table.
 */
#include "MTEOGUI_Countries.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace MTEOGUI {

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be local to its source file.
const QString COUNTRY_TABLE_RESOURCE = QStringLiteral(":/text/country_codes.json");
const QString COUNTRY_NAMES_DE_RESOURCE = QStringLiteral(":/text/country_codes_de.json");

namespace {

/*! The root object of a JSON file or resource; empty when it cannot be read or is no object. */
QJsonObject jsonObject(const QString & fileName) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly))
		return QJsonObject();
	QJsonParseError error;
	const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
	if (error.error != QJsonParseError::NoError || !doc.isObject())
		return QJsonObject();
	return doc.object();
}

/*! The library's country table, read once for the process: the directory scan reads its
	stations in a worker thread.
*/
const Countries & countryTable() {
	static std::once_flag once;
	static std::unique_ptr<const Countries> table;
	// Concurrent first callers wait here until the table is complete. Afterwards it is only read,
	// so lookups need no lock.
	std::call_once(once, [] { table.reset(new Countries); });
	return *table;
}

} // namespace


QString longCountryName(const QString & countryText) {
	// "NLD" passes, while "NL", "Nld" and "Germany" are returned unchanged without loading the
	// table.
	const bool isCode = countryText.size() == 3
			&& std::all_of(countryText.begin(), countryText.end(),
						   [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
	if (!isCode)
		return countryText;
	const QString name = countryTable().longCountry(countryText);
	// A row without a "_name" also gives an empty text here, so its code is kept.
	return name.isEmpty() ? countryText : name;
}


QString shownCountryName(const QString & countryLong, const QString & langId) {
	if (langId != QLatin1String("de"))
		return countryLong;
	// the English name of each row to the German one
	static std::once_flag once;
	static std::unique_ptr<const std::map<QString, QString>> german;
	// countryTable() uses a once_flag of its own, so calling it inside this initialisation cannot
	// deadlock.
	std::call_once(once, [] {
		std::unique_ptr<std::map<QString, QString>> names(new std::map<QString, QString>);
		const QJsonObject de = jsonObject(COUNTRY_NAMES_DE_RESOURCE);
		for (const Country & c : countryTable().m_countries) {
			const QString name = de.value(c.m_code).toString();
			// A row lacking either name is left out, so the final lookup returns the English text,
			// not a blank. If two rows share an English name, emplace keeps the first.
			if (!c.m_name.isEmpty() && !name.isEmpty())
				names->emplace(c.m_name, name);
		}
		german = std::move(names);
	});
	const std::map<QString, QString>::const_iterator it = german->find(countryLong);
	return it != german->end() ? it->second : countryLong;
}


Continents continentType(const QString & name) {
	static const struct {
		const char *	name;
		Continents		continent;
	} NAMES[] = {
		{ "Africa", C_Africa },
		{ "Asia", C_Asia },
		{ "Antarctica", C_Antarctica },
		{ "South America", C_SouthAmerica },
		{ "North and Central America", C_NorthAmerica },
		{ "Southwest Pacific", C_SouthPacific },
		{ "Europe", C_Europe }
	};
	for (const auto & n : NAMES)
		if (name == QLatin1String(n.name))
			return n.continent;
	return C_Somewhere;
}


Country::Country() :
	m_continent(C_Somewhere)
{
}


Countries::Countries() :
	Countries(COUNTRY_TABLE_RESOURCE)
{
}


Countries::Countries(const QString & fileName) {
	const QJsonObject root = jsonObject(fileName);
	m_countries.reserve(static_cast<std::size_t>(root.size()));
	for (QJsonObject::const_iterator it = root.constBegin(); it != root.constEnd(); ++it) {
		m_countries.emplace_back();
		// The reference stays valid while the row is filled, because the next row is appended only
		// in the next pass.
		Country & country = m_countries.back();
		country.m_code = it.key();
		const QJsonObject entries = it.value().toObject();
		for (QJsonObject::const_iterator e = entries.constBegin(); e != entries.constEnd(); ++e) {
			const QString text = e.value().toString();
			if (e.key() == QLatin1String("_name"))
				country.m_name = text;
			else if (e.key() == QLatin1String("_continent"))
				country.m_continent = continentType(text);
			else
				country.m_provinces[e.key()] = text;
		}
	}
}


// The pointer refers into m_countries, so it must not be kept across a change to that vector.
const Country * Countries::find(const QString & countryCode) const {
	for (const Country & c : m_countries)
		if (c.m_code == countryCode)
			return &c;
	return nullptr;
}


QString Countries::longCountry(const QString & countryCode) const {
	const Country * c = find(countryCode);
	return c != nullptr ? c->m_name : QString();
}


Continents Countries::continent(const QString & countryCode) const {
	const Country * c = find(countryCode);
	return c != nullptr ? c->m_continent : C_Somewhere;
}


// With "DEU" and "BE" the row of "DEU" is found first, then "BE" in its provinces gives "Berlin".
QString Countries::longProvince(const QString & countryCode, const QString & provinceCode) const {
	const Country * c = find(countryCode);
	if (c == nullptr)
		return QString();
	std::map<QString, QString>::const_iterator it = c->m_provinces.find(provinceCode);
	return it != c->m_provinces.end() ? it->second : QString();
}

} // namespace MTEOGUI
