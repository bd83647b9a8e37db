#!/usr/bin/env python3
"""Writes the base string tables and their manifest under
content/Resources/BaseLocalisation from english.txt (every key) and
translations.txt (the main-road keys of main_road_keys.txt per language) and
menu_translations.txt (further menu keys, language by language).
Languages without a text for a key leave it out; lookups then fall back to
the "#KEY" form, and the content test reports which keys are missing."""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parents[1] / "content" / "Resources" / "BaseLocalisation"

# The manifest's order: the language table's own.
LANGUAGES = [
    "english", "french", "italian", "german", "spanish", "spanish_mexican", "portuguese",
    "portuguese_brazillian", "russian", "chinese_simplified", "chinese_traditional", "japanese", "korean",
    "danish", "dutch", "finnish", "indonesian", "malay", "norwegian", "turkish", "vietnamese", "swedish",
    "arabic", "thai", "greek", "polish", "ukrainian", "croatian", "czech", "hebrew", "hindi", "hungarian",
    "romanian",
]


def lines(name):
    for line in (HERE / name).read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            yield line


def write(path, document):
    text = json.dumps(document, ensure_ascii=False, indent=2) + "\n"
    path.write_text(text, encoding="utf-8")


def table(pairs):
    return {"$type": "Corvane.Localisation.Definitions.StringTableData",
            "Strings": [{"Key": k, "Value": v} for k, v in pairs]}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    english = [tuple(line.split("|", 1)) for line in lines("english.txt")]
    keys = list(lines("main_road_keys.txt"))
    tables = {"english": english}
    for line in lines("translations.txt"):
        language, *texts = line.split("|")
        if len(texts) != len(keys):
            raise SystemExit(f"{language}: {len(texts)} texts for {len(keys)} keys")
        tables[language] = list(zip(keys, texts))
    english_keys = {k for k, _ in english}
    for line in lines("menu_translations.txt"):
        language, key, text = line.split("|", 2)
        if key not in english_keys:
            raise SystemExit(f"{language}: {key} is not an English key")
        if language not in tables:
            raise SystemExit(f"{language}: menu texts for a language without road texts")
        tables[language].append((key, text))
    missing = set(LANGUAGES) - set(tables)
    if missing:
        raise SystemExit(f"no texts for {sorted(missing)}")
    for language in LANGUAGES:
        write(OUT / f"strings_{language}.json", table(tables[language]))
    write(OUT / "BaseLocalisationManifest.json",
          {"$type": "Corvane.Localisation.LocalisationBaseManifest", "m_sortingOrder": 1,
           "m_supportedLanguages": LANGUAGES})
    template = {"$type": "Template", "root": {
        "name": "VitrelLocalisationManager",
        "components": [{"$type": "Vitrel.Localisation.VitrelLocalisationManager"}]}}
    write(OUT.parent / "VitrelLocalisationManager.json", template)


if __name__ == "__main__":
    main()
