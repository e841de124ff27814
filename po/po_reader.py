"""The entries of a gettext catalog or template, for the scripts beside it."""


def read_entries(lines):
    """(comment lines, {keyword: text}) of each entry, in order, the header (msgid "") included:
    msgctxt, msgid, msgid_plural and msgstr (a plural's msgstr[n] joined), each with its
    continuation lines joined and the quotes taken off. Obsolete entries (#~) are comments."""
    comments, fields, current = [], {}, None
    for line in list(lines) + [""]:
        line = line.rstrip("\n")
        if not line.strip():
            if "msgid" in fields:
                yield comments, fields
            comments, fields, current = [], {}, None
        elif line.startswith("#"):
            comments.append(line)
        elif line.startswith('"'):
            fields[current] += line[1:-1]
        else:
            key, _, value = line.partition(" ")
            current = "msgstr" if key.startswith("msgstr") else key
            fields[current] = fields.get(current, "") + value[1:-1]
