// The rest of what readers call. Each class offers no more than a reader may rely on.
using System;
using System.Collections.Generic;
#if USE_NATIVE_LUA
using NativeLua;
#else
using UniLuax;
#endif

// What the readers did, for the checks to look at.
public static class Trace
{
	public static readonly List<string> Reads = new List<string>();
	public static readonly List<string> Log = new List<string>();
	public static readonly List<Type> AutoLoaded = new List<Type>();
}

public struct FieldId
{
	public string Name;
}

// generate.lua writes the other part, with the field ids.
public static partial class DBCache
{
	public class Mask
	{
		const string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
		public string Text;

		// The defaults record has no mask, and gives every field.
		public bool this[int position]
		{
			get { return Text == null || (Alphabet.IndexOf(Text[position / 6]) >> position % 6 & 1) != 0; }
		}
	}

	public static Mask LoadCurrentFieldMask(LuaDatabase.Query q, bool masked)
	{
		Lua L = LuaDatabase.sharedInstance.GetLuaState();
		return new Mask { Text = masked ? (string)L.Field(q.Index, "__mask") : null };
	}
}

public static class Dataset
{
	public const string Localized = "localized ";

	public static string DecodeToDatabaseString(LuaDatabase.Query q, FieldId field, int length)
	{
		return (string)q.Read(field, length);
	}

	public static string DecodeToLocalizedString(LuaDatabase.Query q, FieldId field, int length)
	{
		return Localized + q.Read(field, length);
	}
}

public static class DBLoadedItems
{
	public static void MarkAutoLoaded(string name, Type reader) { Trace.AutoLoaded.Add(reader); }
}

public class ULogFile
{
	public static readonly ULogFile sharedInstance = new ULogFile();

	public void LogError(string format, params object[] values) { Trace.Log.Add("file: " + String.Format(format, values)); }
}

public class KeyList<T>
{
	readonly T[] keys;

	public KeyList(List<T> list) { keys = list.ToArray(); }
	public int Count { get { return keys.Length; } }
	public T this[int position] { get { return keys[position]; } }
	public override string ToString() { return String.Join(" ", keys); }
}

public class IKeys : KeyList<int>
{
	public IKeys(List<int> list) : base(list) {}
}

public class SKeys : KeyList<string>
{
	public SKeys(List<string> list) : base(list) {}
}

public class DataCacheLit<K, V> : Common.Collections.Generic.Lit.Dictionary<K, V>
{
	public DataCacheLit(int interval = 0) : base(interval) {}

	public int Sweep(bool force)
	{
		int count = force ? Count : 0;
		if (force) Clear();
		return count;
	}
}

namespace Common
{
	public static class UDebug
	{
		public static void LogError(string format, params object[] values) { Trace.Log.Add("error: " + String.Format(format, values)); }
		public static void LogWarning(string format, params object[] values) { Trace.Log.Add("warning: " + String.Format(format, values)); }
	}

	public class GlobalBuffer<T> : IDisposable
	{
		List<T> items = new List<T>();

		public static GlobalBuffer<T> Get() { return new GlobalBuffer<T>(); }
		public void Add(T item) { items.Add(item); }
		public void Sort() { items.Sort(); }
		public List<T> ToList() { return new List<T>(items); }
		public void Dispose() { items = null; }
	}
}

namespace Common.Collections.Generic.Lit
{
	public class Dictionary<K, V>
	{
		public readonly int Argument;
		readonly System.Collections.Generic.Dictionary<K, V> entries = new System.Collections.Generic.Dictionary<K, V>();

		public Dictionary(int argument = 0) { Argument = argument; }
		public int Count { get { return entries.Count; } }
		public void Add(K key, V value) { entries.Add(key, value); }
		public bool TryGetValue(K key, out V value) { return entries.TryGetValue(key, out value); }
		public void Clear() { entries.Clear(); }
	}
}
