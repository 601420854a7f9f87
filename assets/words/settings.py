"""The packaged configuration: a file for each table, named after it, whose first record names the columns."""

from .source import FOLDER, read_records, require, require_count

_NUMBERED_COLUMNS = ("id", "sortby")  # Both follow the order of the lines.


def configuration_files(folder=FOLDER):
    return sorted((folder / "configuration").glob("*.txt"))


def read_rows(path, column_types):
    """The file's rows as dicts. `column_types` gives the declared SQL type of each of the table's columns."""
    heading = []
    rows = []

    def add(fields):
        if not heading:
            for name in fields:
                require(name in column_types, f"{path.stem} has no column '{name}'")
            heading.extend(fields)
            return
        require_count(fields, len(heading))
        row = {name: len(rows) + 1 for name in _NUMBERED_COLUMNS if name in column_types}
        rows.append(row | {name: _value(text, column_types[name]) for name, text in zip(heading, fields)})

    read_records(path, add)
    return rows


def _value(text, column_type):
    return int(text) if column_type.lower() == "integer" else text
