"""Reading the text sources: a record a line, fields parted by "|", comments starting with "#"."""

from pathlib import Path

FOLDER = Path(__file__).resolve().parent


class SourceError(Exception):
    """A malformed line, named the way a compiler names one so that an editor can jump to it."""

    def __init__(self, path, line_number, reason):
        super().__init__(path, line_number, reason)

    def __str__(self):
        return "{}:{}: {}".format(*self.args)


def read_records(path, parse):
    """What `parse` makes of each line's fields. It refuses a line by raising ValueError."""
    records = []
    for line_number, raw in enumerate(Path(path).read_bytes().splitlines(), start=1):
        try:
            line = raw.decode("utf-8").strip()
            if line and not line.startswith("#"):
                records.append(parse([field.strip() for field in line.split("|")]))
        except ValueError as error:
            raise SourceError(path, line_number, str(error)) from None
    return records


def require(condition, reason):
    if not condition:
        raise ValueError(reason)


def require_count(fields, count):
    require(len(fields) == count, f"expected {count} fields, found {len(fields)}")
