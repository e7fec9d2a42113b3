// The script runtime as a reader sees it. Only the names of the chosen runtime exist, and the two
// differ in their handles.
using System;
using System.Collections.Generic;
#if USE_NATIVE_LUA
using State = NativeLua.NLuaState;
using StateHandle = System.IntPtr;
using TableHandle = System.Int64;

namespace NativeLua
{
	public static class LuaDLL {}

	public class NLuaState : Lua
	{
		public IntPtr Handle { get { return Raw; } }
		public long ToObject(int index) { return Address(index).ToInt64(); }
	}
}

namespace NativeLua
#else
using State = UniLua.ILuaState;
using StateHandle = UniLua.ILuaState;
using TableHandle = System.Object;

namespace UniLua
{
	public enum LuaType {}

	public class ILuaState : Lua
	{
		public ILuaState Handle { get { return this; } }
		public object ToObject(int index) { return Address(index); }
	}
}

namespace UniLuax
#endif
{
	public static class LuaTinker
	{
		public class Table
		{
			public static readonly Table Empty = new Table();
			public readonly int index;
			readonly State L;

			Table() {}

			public Table(State state, int at)
			{
				L = state;
				index = L.Absolute(at);
			}

			public Table GetSubTable(string name)
			{
				L.PushField(index, name);
				return L.IsTable(-1) ? new Table(L, -1) : Empty;
			}

			public T Get<T>(string name, T absent)
			{
				return (T)Convert.ChangeType(L.Field(index, name) ?? absent, typeof(T));
			}
		}
	}

	// A loaded dataset is a global of the state.
	public class LuaDatabase
	{
		public static readonly LuaDatabase sharedInstance = new LuaDatabase();
		public static event Action<StateHandle, TableHandle, string> datasetUnloadEvent;
		public static string Folder;
		static readonly State L = new State();
		readonly HashSet<string> loaded = new HashSet<string>();

		public class Query : IDisposable
		{
			public int Index;

			public bool IsTable() { return L.IsTable(Index); }
			public int GetInt(FieldId field, int length) { return Convert.ToInt32(Read(field, length)); }
			public float GetFloat(FieldId field, int length) { return Convert.ToSingle(Read(field, length)); }
			public void Dispose() {}

			public object Read(FieldId field, int length)
			{
				if (length != field.Name.Length) throw new Exception("wrong length for " + field.Name);
				Trace.Reads.Add(field.Name);
				return L.Field(Index, field.Name);
			}
		}

		public State GetLuaState() { return L; }
		public int GetLuaTop() { return L.Top; }
		public void SetLuaTop(int top) { L.Top = top; }
		public bool IsLoaded(string name) { return loaded.Contains(name); }
		public void PushDataset(string name) { L.PushGlobal("dataset " + name); }
		public Query CreateQuery(int index, string name = null) { return new Query { Index = L.Absolute(index) }; }

		public int PushDatasetValue(string name, object id)
		{
			PushDataset(name);
			L.PushField(-1, id);
			L.Remove(-2);
			return L.Top;
		}

		public bool Load(string name, out bool alreadyLoaded)
		{
			alreadyLoaded = !loaded.Add(name);
			if (alreadyLoaded) return true;
			L.Run(Folder + "/" + name + ".lua");
			L.PopIntoGlobal("dataset " + name);
			return true;
		}

		public bool Unload(string name)
		{
			if (!loaded.Remove(name)) return false;
			int top = L.Top;
			PushDataset(name);
			if (L.GetMetaTable(-1)) datasetUnloadEvent(L.Handle, L.ToObject(-1), name);
			L.Top = top;
			L.PushNil();
			L.PopIntoGlobal("dataset " + name);
			return true;
		}

		public bool Reload(string name)
		{
			bool alreadyLoaded;
			Unload(name);
			return Load(name, out alreadyLoaded);
		}

		public static void LuaTable_iForEach(State state, Action<StateHandle, int> visit)
		{
			state.ForEach(key => visit(state.Handle, Convert.ToInt32(key)));
		}

		public static void LuaTable_sForEach(State state, Action<StateHandle, string> visit)
		{
			state.ForEach(key => visit(state.Handle, (string)key));
		}

		public List<int> GetDatasetIKeys(string name, bool sort, Comparison<int> pred)
		{
			return SortedKeys(name, pred);
		}

		public List<string> GetDatasetSKeys(string name, bool sort, Comparison<string> pred, bool rowsOnly)
		{
			return SortedKeys(name, pred);
		}

		List<T> SortedKeys<T>(string name, Comparison<T> pred)
		{
			var keys = new List<T>();
			PushDataset(name);
			L.ForEach(key => keys.Add((T)Convert.ChangeType(key, typeof(T))));
			L.Top -= 1;
			keys.Sort(pred ?? Comparer<T>.Default.Compare);
			return keys;
		}
	}
}
