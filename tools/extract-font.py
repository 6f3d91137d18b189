#!/usr/bin/python3
"""Takes one face out of a font collection and, when asked, gives it another family name.

The application carries its interface fonts as resources; Debian ships them only as collections,
so the build picks the faces out here instead of keeping font binaries in the repository.
"""
import argparse
import sys

from fontTools.ttLib import TTCollection

FAMILY, SUBFAMILY, FULL_NAME, POSTSCRIPT_NAME, TYPO_FAMILY = 1, 2, 4, 6, 16


def english_name(font, name_id):
    record = font["name"].getName(name_id, 3, 1, 0x409)
    return str(record) if record else None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--collection", required=True, help="the .ttc file")
    parser.add_argument("--face", required=True, help="family name of the face to take out")
    parser.add_argument("--family", help="family name the extracted face carries (default: unchanged)")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    collection = TTCollection(args.collection, lazy=True)
    font = next((f for f in collection.fonts if english_name(f, FAMILY) == args.face), None)
    if font is None:
        sys.exit(f"{args.collection}: no face with the family name '{args.face}'")

    if args.family and args.family != args.face:
        style = english_name(font, SUBFAMILY) or "Regular"
        replacements = {
            FAMILY: args.family,
            TYPO_FAMILY: args.family,
            FULL_NAME: f"{args.family} {style}",
            POSTSCRIPT_NAME: f"{args.family.replace(' ', '')}-{style}",
        }
        # Localised family names are replaced too, or font matching could still see the old family.
        for record in font["name"].names:
            if record.nameID in replacements:
                record.string = replacements[record.nameID]

    font.save(args.output)


if __name__ == "__main__":
    main()
