#!/usr/bin/env python3
"""Makes the country table of the climate selection library, libs/mteogui/country_codes.json
(compiled into the library as ":/text/country_codes.json"), and the German country names beside
it, libs/mteogui/country_codes_de.json (":/text/country_codes_de.json"), from Debian's iso-codes
package.

    scripts/make_country_codes.py [--iso-codes DIR] [--locales DIR] [--output FILE] [--output-de FILE]

DIR defaults to /usr/share/iso-codes/json (package iso-codes), the locales to /usr/share/locale
(the same package's translations, iso_3166-1.mo), FILE to libs/mteogui/country_codes.json and
the German file to libs/mteogui/country_codes_de.json below the source root. The generated files
are committed, so the build never runs this script; run it again after an update of iso-codes and
commit the result.

The German file is one JSON object: each key of the table with its country's German short name,
the iso-codes translation of the English "_name" (a name iso-codes leaves untranslated stays
English); "California" gets "Klimazonen".

The table is one JSON object. Each key is an ISO 3166-1 alpha-3 code whose value is an object
with "_name" (the English short name), "_continent" (one of the seven continent names the
library knows) and one key per first-level ISO 3166-2 subdivision: the subdivision code without
the country prefix ("BE" for "DE-BE"), its value the subdivision's name. Two rows differ:
- "ATA" (Antarctica) lists the research stations by the alpha-3 code of the operating country,
  for instance "DEU": "Germany Antarctica Station";
- "California", which is no ISO code, names the climate zones of California: "_name"
  "Climate Zones", province "California" "CTZ 2016".
Under "USA" only the 50 states and "DC" are listed (the outlying areas have rows of their own).

The continents follow the regional associations of the World Meteorological Organization
(Africa, Asia, South America, North and Central America, Southwest Pacific, Europe), with the
Near East, Armenia and Azerbaijan in Asia, and Antarctica with Bouvet Island and
the Heard and McDonald Islands apart; dependent territories go with their region.

The data of iso-codes are licensed under the GNU LGPL 2.1 or later (see
libs/mteogui/README.md).
"""

import argparse
import gettext
import json
import os
import sys

# The seven continent names of the table, with the countries of each (alpha-3 codes).
CONTINENTS = {
    "Africa": """
        AGO BDI BEN BFA BWA CAF CIV CMR COD COG COM CPV DJI DZA EGY ERI ESH ETH GAB GHA GIN
        GMB GNB GNQ IOT KEN LBR LBY LSO MAR MDG MLI MOZ MRT MUS MWI MYT NAM NER NGA REU RWA
        SDN SEN SHN SLE SOM SSD STP SWZ SYC TCD TGO TUN TZA UGA ZAF ZMB ZWE ATF
    """,
    "Asia": """
        AFG ARE BGD BHR BTN CHN HKG IND IRN IRQ JPN KAZ KGZ KHM KOR KWT LAO LKA MAC MDV MMR
        MNG NPL OMN PAK PRK QAT SAU TJK TKM TWN UZB VNM YEM THA ARM AZE ISR JOR LBN PSE SYR
    """,
    "South America": """
        ARG BOL BRA CHL COL ECU FLK GUF GUY PER PRY SGS SUR URY VEN
    """,
    "North and Central America": """
        ABW AIA ATG BES BHS BLM BLZ BMU BRB CAN CRI CUB CUW CYM DMA DOM GLP GRD GRL GTM HND
        HTI JAM KNA LCA MAF MEX MSR MTQ NIC PAN PRI SLV SPM SXM TCA TTO USA VCT VGB VIR
    """,
    "Southwest Pacific": """
        ASM AUS BRN CCK COK CXR FJI FSM GUM IDN KIR MHL MNP MYS NCL NFK NIU NRU NZL PCN PHL
        PLW PNG PYF SGP SLB TKL TLS TON TUV UMI VUT WLF WSM
    """,
    "Antarctica": """
        ATA BVT HMD
    """,
    "Europe": """
        ALA ALB AND AUT BEL BGR BIH BLR CHE CYP CZE DEU DNK ESP EST FIN FRA FRO GBR GEO GGY
        GIB GRC HRV HUN IMN IRL ISL ITA JEY LIE LTU LUX LVA MCO MDA MKD MLT MNE NLD NOR POL
        PRT ROU RUS SJM SMR SRB SVK SVN SWE TUR UKR VAT
    """,
}

# Countries that run research stations in the Antarctic (rows of "ATA").
ANTARCTIC_OPERATORS = """
    ARG AUS BEL BGR BLR BRA CHL CHN CZE DEU ECU ESP FIN FRA GBR IND ITA JPN KOR NOR NZL PAK
    PER POL ROU RUS SWE TUR UKR URY USA ZAF
""".split()


def continent_of():
    table = {}
    for continent, codes in CONTINENTS.items():
        for code in codes.split():
            if code in table:
                sys.exit("%s is listed under %s and %s" % (code, table[code], continent))
            table[code] = continent
    return table


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--iso-codes", default="/usr/share/iso-codes/json")
    parser.add_argument("--locales", default="/usr/share/locale")
    parser.add_argument("--output", default=os.path.join(top, "libs", "mteogui", "country_codes.json"))
    parser.add_argument("--output-de", default=os.path.join(top, "libs", "mteogui", "country_codes_de.json"))
    args = parser.parse_args()
    german = gettext.translation("iso_3166-1", localedir=args.locales, languages=["de"])

    with open(os.path.join(args.iso_codes, "iso_3166-1.json"), encoding="utf-8") as f:
        countries = json.load(f)["3166-1"]
    with open(os.path.join(args.iso_codes, "iso_3166-2.json"), encoding="utf-8") as f:
        subdivisions = json.load(f)["3166-2"]

    continents = continent_of()
    by_alpha2 = {}
    names = {}
    table = {}
    for c in countries:
        code = c["alpha_3"]
        if code not in continents:
            sys.exit("No continent for %s (%s): add it to CONTINENTS" % (code, c["name"]))
        by_alpha2[c["alpha_2"]] = code
        names[code] = c.get("common_name", c["name"])
        table[code] = {"_name": c["name"], "_continent": continents[code]}
    unknown = set(continents) - set(table)
    if unknown:
        sys.exit("CONTINENTS lists codes that iso-codes does not know: %s" % " ".join(sorted(unknown)))

    for s in subdivisions:
        if "parent" in s:
            continue  # second level
        prefix, _, key = s["code"].partition("-")
        country = by_alpha2.get(prefix)
        if country is None or not key or key.startswith("_"):
            sys.exit("Unexpected subdivision code %s" % s["code"])
        if country == "USA" and s["type"] not in ("State", "District"):
            continue
        table[country][key] = s["name"]

    for code in ANTARCTIC_OPERATORS:
        if code not in names:
            sys.exit("Unknown operator country %s" % code)
        table["ATA"][code] = names[code] + " Antarctica Station"

    table["California"] = {
        "_name": "Climate Zones",
        "_continent": "North and Central America",
        "California": "CTZ 2016",
    }

    names_de = {code: german.gettext(row["_name"]) for code, row in table.items() if code != "California"}
    names_de["California"] = "Klimazonen"
    translated = sum(1 for code, name in names_de.items() if name != table[code]["_name"])

    for path, content in ((args.output, table), (args.output_de, names_de)):
        text = json.dumps(content, ensure_ascii=False, indent=1, sort_keys=True) + "\n"
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)

    provinces = sum(len(v) - 2 for v in table.values())
    counts = {}
    for v in table.values():
        counts[v["_continent"]] = counts.get(v["_continent"], 0) + 1
    print("%s: %d countries, %d provinces; %s" % (args.output, len(table), provinces,
          ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    print("%s: %d German names, %d of them differ from the English" % (args.output_de, len(names_de), translated))


if __name__ == "__main__":
    main()
