// Fuzz target of the station objects of the climate selection library: the first byte chooses
// what the rest is. Even: one station object (a station metadata file), read with
// StationInformation::fromJSON. Odd: a station list (the server's list of station objects), read
// element by element with parse() and completed from the country table.
// Invariants: a station read is written back by toJSON() and parsed again unchanged; a failed
// read leaves a new station; the continent is one of the eight values.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <MTEOGUI_Countries.h>
#include <MTEOGUI_StationInformation.h>

#include "FuzzSupport.h"

namespace {

bool validContinent(MTEOGUI::Continents c) {
	return c >= MTEOGUI::C_Europe && c <= MTEOGUI::C_Somewhere;
}

/*! What parse() read comes back unchanged through toJSON() and parse(). */
void checkRoundTrip(const MTEOGUI::StationInformation & s) {
	MTEOGUI::StationInformation again("en");
	fuzz::check(again.parse(s.toJSON()));
	QJsonObject written = s.toJSON();
	QJsonObject reread = again.toJSON();
	// derived by complete(), not read
	for (const char * key : { "continent", "country_long", "province_long" }) {
		written.remove(key);
		reread.remove(key);
	}
	fuzz::check(written == reread);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
	if ((data[0] & 1) == 0) {
		const MTEOGUI::StationInformation s = MTEOGUI::StationInformation::fromJSON(text, "en");
		fuzz::check(s.m_climateSource == MTEOGUI::CS_Remote || s.m_climateSource == MTEOGUI::CS_None);
		if (s.m_climateSource == MTEOGUI::CS_None)
			fuzz::check(s.toJSON() == MTEOGUI::StationInformation("en").toJSON());
		else
			checkRoundTrip(s);
		fuzz::check(s.m_continent == MTEOGUI::C_Somewhere && !s.hasData());
		return 0;
	}

	static const MTEOGUI::Countries countries;
	const QJsonArray list = QJsonDocument::fromJson(text.toUtf8()).array();
	for (const QJsonValue & element : list) {
		MTEOGUI::StationInformation s("en");
		if (s.parse(element.toObject()))
			checkRoundTrip(s);
		s.complete(countries);
		fuzz::check(validContinent(s.m_continent));
		if (!s.m_country.isEmpty())
			fuzz::check(s.m_continent == countries.continent(s.m_country)
						&& s.m_countryLong == countries.longCountry(s.m_country));
		fuzz::check(s.toJSON().size() == 23);
	}
	return 0;
}
